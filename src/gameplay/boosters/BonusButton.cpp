/*
 * Turns taps on a booster's button into the level's booster mode, while BonusManager holds the
 * counts and passes the mode on. A tap offers a purchase when none is left, cancels the booster
 * when it is already chosen, and chooses it otherwise.
 */
#include "gameplay/boosters/BonusButton.h"

#include <string>

#include "board/level/Level.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyReward.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/level/PauseMenu.h"

namespace purrlark {

void BonusButton::Start() {
    object().Get<Button>()->onClick.Add(this, &BonusButton::OnButtonClick);
    UpdateCounter();
}

void BonusButton::UpdateCounter() {
    const int count = BonusManager::GetBonusCount(type);
    counterText->text = std::to_string(count);
    imagePlus->SetActive(count == 0);
}

void BonusButton::SetActiveNow(bool value) {
    isChosen = value;
    if (auto* animator = object().Get<Animator>()) {
        animator->SetTrigger(value ? "Enlarge" : "Normal");
    }
}

void BonusButton::OnButtonClick() {
    SwipeControl& input = *Level::level->swipeControl;
    if (!input.isPlayable) {
        return;
    }
    input.BreakTapPlayMode();

    if (BonusManager::GetBonusCount(type) <= 0) {
        BonusManager::SetBonusMode(BonusType::None);
        buyProposalPanel->Initialize(RewardType::Bonus, type);
        PauseMenu::PauseGameWithoutOpenMenu();
    } else if (isChosen) {
        // This also resets isChosen: no button has the type None, so SetBonusMode releases
        // whichever is chosen.
        BonusManager::SetBonusMode(BonusType::None);
    } else {
        SetActiveNow(true);
        // SetBonusMode releases the other buttons but skips the one of this type, so the choice
        // made above stands.
        BonusManager::SetBonusMode(type);
        InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::BoosterChoosen);
    }
}

} // namespace purrlark
