#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Button;
class Image;
class Text;

/// Greys out the button on its object, and restores it. An image whose object is tagged "IgnoringHide" keeps its
/// colour.
class HideableButton : public Component {
public:
    /// Optional: shown only while it is grey.
    Ref<Button> blockedButton;
    /// Judges whether it is grey by its own record, for a button that others also make clickable or not.
    bool ignoreInteractableButton = false;

    virtual void Disinteract();
    virtual void Interact();
    virtual void SetInteractive(bool value);

    Button* GetButtonComponent();
    /// Only the first call looks: what is added to the button later is never greyed.
    void FindChidrenColorElements();
    static Color GrayColor(Color inColor) { return inColor * Color{0.5f, 0.5f, 0.5f}; }

protected:
    void Wake() override { FindChidrenColorElements(); }

    Ref<Button> selfButton;

private:
    void SetGrey(bool isGrey);

    std::vector<Ref<Image>> childImages;
    std::vector<Ref<Text>> childTexts;
    std::vector<Color> oldImageColors;
    std::vector<Color> oldTextColors;
    bool disinteracted = false;
};

} // namespace purrlark
