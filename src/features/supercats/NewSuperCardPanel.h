#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "features/supercats/AbilityView.h"

namespace purrlark {

class Button;
class SuperCatCardObject;

/// Announces a new cat, or just tells of one. The super-cat system keeps a single one for both.
class NewSuperCardPanel : public Component {
public:
    Ref<SuperCatCardObject> superCatCard;
    AbilityView ability;
    Ref<LocalizedText> heading;
    Ref<Button> chooseButton;
    Ref<Button> closeButton;
    /// Shown with the choose button, and in its place.
    Ref<Object> celebration;
    Ref<LocalizedText> storyText;

    void Initialize(SuperCatType type, bool hideChooseButton, std::function<void()> closePanelAction);
    void OnChooseButtonClick(SuperCatType type);
    void OnCloseButtonClick(const std::function<void()>& closePanelAction);

private:
    void Wake() override;
};

} // namespace purrlark
