/*
 * Closes a button whose feature the player has not reached. Start asks IsOpen once, and IsOpen
 * turns the button's mode into a question for FeatureManager.
 */
#include "features/unlocks/HideButtonScript.h"

#include "features/unlocks/FeatureManager.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

void HideButtonScript::Start() {
    if (!IsOpen()) {
        thisHideableButton->Disinteract();
    }
}

bool HideButtonScript::IsOpen() const {
    // Fetched before the switch, so the manager must exist by the time a button starts, even for
    // the modes Open and Closed.
    const FeatureManager& features = *FeatureManager::instance;
    switch (mode) {
    case HideButtonMode::Open: return true;
    case HideButtonMode::OpenIfSuperCatsAreOpened: return features.SuperCatsAreOpened();
    case HideButtonMode::OpenIfPawIsOpened: return features.PawBonusIsOpened();
    case HideButtonMode::OpenIfFirstAttemptDailyTasksAreOpened: return features.FirstAttemptDailyTaskAreOpened();
    case HideButtonMode::OpenIfFridgeAreOpened: return features.FridgesAreOpened();
    case HideButtonMode::OpenIfBombIsOpened: return features.BombBonusIsOpened();
    case HideButtonMode::OpenIfClewIsOpened: return features.ClewBonusIsOpened();
    // Leaves the switch for the false below, which also answers for a value outside the enum.
    case HideButtonMode::Closed: break;
    }
    return false;
}

} // namespace purrlark
