#pragma once

#include "engine/scene/Component.h"
#include "interface/help/TutorialType.h"

namespace purrlark {

class Button;
class Image;
struct HelpPanelButtonElement;

/// One entry in the help's list.
class HelpPanelButton : public Component {
public:
    TutorialType tutorialType = TutorialType::SimpleCombo;
    Ref<Image> image;
    Ref<Image> blockImage;
    Ref<Button> thisButton;
    /// Shown while its page is.
    Ref<Image> highlight;

    /// One whose level has not been reached is only locked.
    void Initialize(const HelpPanelButtonElement& element, int openedLevelIndex);
};

} // namespace purrlark
