/*
 * Switches a group of buttons between shown and hidden by triggering their clips.
 */
#include "interface/map/ButtonAnimationManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace purrlark {

bool ButtonAnimationManager::IsShown() const {
    // The flag alone is not enough. If the front button was deactivated some other way, the group
    // counts as folded, and the next change brings it out.
    return showMode && !buttons.empty() && buttons.front()->object().IsActive();
}

void ButtonAnimationManager::ChangeState() {
    showMode = !IsShown();
    for (Animator* button : buttons) {
        if (showMode) {
            button->object().SetActive(true);
        }
        button->SetTrigger(showMode ? "Appear" : "Disappear");
    }
}

void ButtonAnimationManager::ChangeStateIfShowState() {
    if (IsShown()) {
        ChangeState();
    }
}

} // namespace purrlark
