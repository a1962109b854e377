/*
 * Connects the daily reward scene to DailyRewardSystem: one component takes the reward, the other
 * shows whether it has been taken.
 */
#include "features/rewards/DailyRewardManager.h"

#include "features/rewards/DailyRewardSystem.h"
#include "services/ads/AdsSystem.h"

namespace purrlark {

void DailyRewardManager::Start() {
    AdsSystem::OnVideoReward.Add(this, [this] {
        // The doubling must come first, since GetNextReward pays at once and uses up the doubling
        // as it does.
        DailyRewardSystem::instance->DoubleAwardCount();
        GetReward();
    });
}

void DailyRewardManager::GetReward() {
    DailyRewardSystem::instance->GetNextReward(true);
}

void DailyRewardIndicator::Start() {
    // Sets the views for the state at opening; the event covers only rewards taken later.
    Refresh();
    DailyRewardSystem::instance->OnRewardTaken.Add(this, &DailyRewardIndicator::Refresh);
}

void DailyRewardIndicator::Refresh() {
    const bool isTaken = DailyRewardSystem::instance->LastRewardWasGiven();
    if (waitingView) {
        waitingView->SetActive(!isTaken);
    }
    if (takenView) {
        takenView->SetActive(isTaken);
    }
}

} // namespace purrlark
