/*
 * Pays rewards by handing each to the system that keeps its kind. GiveReward is the single path:
 * GiveRewards loops over it, and RecheckForPossibility feeds it the daily reward that
 * DailyRewardSystem holds ready. Pictures are sent after payment and only on request.
 */
#include "features/rewards/DailyRewardGiver.h"

#include "data/types/BonusType.h"
#include "features/fridges/FridgeSystem.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/rewards/RewardVisualizationSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

// The count applies to each entry: BombPaw with a count of 2 adds two Bomb and two Paw. All is
// passed on as one entry of its own, not split into kinds, and None yields nothing.
std::vector<BonusType> BoostersOf(BonusRewardType type) {
    switch (type) {
    case BonusRewardType::Bomb: return {BonusType::Bomb};
    case BonusRewardType::Purrlark: return {BonusType::Purrlark};
    case BonusRewardType::Paw: return {BonusType::Paw};
    case BonusRewardType::BombPaw: return {BonusType::Bomb, BonusType::Paw};
    case BonusRewardType::BombLark: return {BonusType::Bomb, BonusType::Purrlark};
    case BonusRewardType::All: return {BonusType::All};
    case BonusRewardType::PawLark: return {BonusType::Paw, BonusType::Purrlark};
    default: return {};
    }
}

void GiveCards(const DailyReward& reward) {
    // The count is the number of cards in both branches; None leaves the choice of cat to
    // SuperCatSystem.
    if (reward.superCatType == SuperCatType::None) {
        SuperCatSystem::instance->AddRandomExistingCard(reward.count);
    } else {
        SuperCatSystem::instance->AddSuperCatCard(reward.superCatType, reward.count, true);
    }
}

} // namespace

void DailyRewardGiver::GiveReward(const DailyReward& reward, bool visualize) {
    switch (reward.rewardType) {
    case RewardType::Bonus:
        for (const BonusType booster : BoostersOf(reward.bonusType)) {
            BonusManager::Add(booster, reward.count);
        }
        break;
    case RewardType::Goldfish: CoinsManager::Add(reward.count); break;
    case RewardType::SuperCatCard: GiveCards(reward); break;
    case RewardType::InfiniteLifes: LifeController::SetInfiniteMode(true); break;
    case RewardType::RestoreLifes: LifeController::ResetLifesStatic(); break;
    case RewardType::Fridge:
        // The exchange empties the stored action as it hands it over, so a later fridge cannot run
        // it again. Returning here skips the flying picture even when it was asked for.
        FridgeSystem::instance->FridgeAnimationAndRewardPanel(FridgeSystem::instance->GetFridge().GetRewards(),
                                                              std::exchange(onNextFridgeTakeAction, {}));
        return;
    default: return;
    }
    if (visualize) {
        RewardVisualizationSystem::instance->Send(reward, 0);
    }
}

void DailyRewardGiver::GiveRewards(const std::vector<DailyReward>& rewards, bool visualize) {
    for (const DailyReward& reward : rewards) {
        // Passes false so that the pictures are not sent once here and again in the batch.
        GiveReward(reward, false);
    }
    if (visualize) {
        RewardVisualizationSystem::instance->Send(rewards, 0);
    }
}

void DailyRewardGiver::RecheckForPossibility() {
    // TakeReadyRewardInfo clears RewardIsReady before the reward is paid, so calling this again
    // from Start or GetNextReward does not pay twice. It asks for no picture because GetNextReward
    // sends its own.
    if (DailyRewardSystem* daily = DailyRewardSystem::instance; daily != nullptr && daily->RewardIsReady) {
        GiveReward(daily->TakeReadyRewardInfo(), false);
    }
}

} // namespace purrlark
