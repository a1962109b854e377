/*
 * Locks or fills one entry of the help's list, depending on the level reached.
 */
#include "interface/help/HelpPanelButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/help/HelpPanelSettings.h"

namespace purrlark {

void HelpPanelButton::Initialize(const HelpPanelButtonElement& element, int openedLevelIndex) {
    // An element that needs level 5 is locked at 4 and open from 5 on.
    const bool isLocked = openedLevelIndex < element.needOpenedLevelIndex;
    thisButton->interactable = !isLocked;
    blockImage->SetEnabled(isLocked);
    if (!isLocked) {
        tutorialType = element.type;
        image->sprite = element.sprite;
        // This multiplies the current scale, so a second call would resize the picture again.
        image->object().SetScale(image->object().Scale() * element.sizeMultiplier);
    }
}

} // namespace purrlark
