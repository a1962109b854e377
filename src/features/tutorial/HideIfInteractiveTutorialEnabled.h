#pragma once

#include "engine/scene/Object.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

/// Greys out the HideableButton on its object when it appears during a tutorial.
class HideIfInteractiveTutorialEnabled : public Component {
private:
    void OnEnable() override {
        HideableButton& button = *object().Get<HideableButton>();
        InteractiveTutorialSystem::instance->isTutorialNow() ? button.Disinteract() : button.Interact();
    }
};

} // namespace purrlark
