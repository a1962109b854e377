#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace purrlark {

class Image;

/// A button that each click turns on or off.
class Toggle : public Button {
public:
    Ref<Image> image;
    Sprite spriteOn;
    Sprite spriteOff;
    /// Raised by a click, not by SetOn().
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

private:
    void Wake() override { SetOn(isOn); }
    void OnTap() override;

    bool isOn = false;
};

} // namespace purrlark
