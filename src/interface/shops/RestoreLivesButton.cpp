/*
 * Opens the purchase proposal for a refill when lives are finite and below the maximum; with a
 * full count, or in infinite mode, the call does nothing.
 */
#include "interface/shops/RestoreLivesButton.h"

#include "data/types/BonusType.h"
#include "features/rewards/DailyReward.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void RestoreLivesButton::OpenProposalPanelIfCan() {
    if (!LifeController::InfiniteMode() && LifeController::LifesCount() < LifeController::lifesMaximum()) {
        buyProposalPanel->Initialize(RewardType::RestoreLifes, BonusType::None);
    }
}

} // namespace purrlark
