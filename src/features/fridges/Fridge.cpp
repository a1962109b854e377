/*
 * Lists a fridge's contents as rewards in a fixed order, which is also the order in which the
 * reward panel fills its slots.
 */
#include "features/fridges/Fridge.h"

#include <stdexcept>

#include "data/types/BonusType.h"

namespace purrlark {

std::vector<DailyReward> Fridge::GetRewards() const {
    std::vector<DailyReward> rewards;
    if (superCatType != SuperCatType::None) {
        rewards.emplace_back(1, RewardType::SuperCatCard, BonusRewardType::None, superCatType);
    }
    // 50 fish, 2 paws, no bombs, 1 purrlark and no card give three entries: 50 goldfish, 2 paws, 1
    // purrlark. A booster with a count of 0 gets no entry.
    rewards.emplace_back(fishCount, RewardType::Goldfish);
    const auto addBoosters = [&rewards](int count, BonusRewardType booster) {
        if (count > 0) {
            rewards.emplace_back(count, RewardType::Bonus, booster);
        }
    };
    addBoosters(pawCount, BonusRewardType::Paw);
    addBoosters(bombCount, BonusRewardType::Bomb);
    addBoosters(purrlarkCount, BonusRewardType::Purrlark);
    return rewards;
}

int Fridge::GetBonusCount(BonusType type) const {
    switch (type) {
    case BonusType::Bomb: return bombCount;
    case BonusType::Purrlark: return purrlarkCount;
    case BonusType::Paw: return pawCount;
    default: throw std::invalid_argument("Не подходящий тип бонуса!");
    }
}

} // namespace purrlark
