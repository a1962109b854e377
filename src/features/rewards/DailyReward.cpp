/*
 * Picks the picture for a reward by its type, and for boosters by their kind.
 */
#include "features/rewards/DailyReward.h"

namespace purrlark {

VisualRewardType DailyReward::GetVisualType() const {
    switch (rewardType) {
    case RewardType::Goldfish: return VisualRewardType::GoldFish;
    case RewardType::SuperCatCard: return VisualRewardType::SuperCatCard;
    case RewardType::InfiniteLifes: return VisualRewardType::InfiniteLifes;
    case RewardType::RestoreLifes: return VisualRewardType::LifesRestore;
    // Only boosters go on to the second switch. A Bonus of Paw gives Paw, while BombPaw gives
    // None, having no single picture; bonusType is ignored for other rewards.
    case RewardType::Bonus: break;
    default: return VisualRewardType::None;
    }
    switch (bonusType) {
    case BonusRewardType::Bomb: return VisualRewardType::Bomb;
    case BonusRewardType::Purrlark: return VisualRewardType::Purrlark;
    case BonusRewardType::Paw: return VisualRewardType::Paw;
    default: return VisualRewardType::None;
    }
}

} // namespace purrlark
