#pragma once

#include "engine/storage/Record.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

enum class RewardType { None, Bonus, Goldfish, Fridge, SuperCatCard, InfiniteLifes, RestoreLifes };

/// Which boosters a reward holds. Not numbered like BonusType.
enum class BonusRewardType { None, Bomb, Purrlark, Paw, BombPaw, BombLark, All, PawLark };

/// The picture that stands for a reward.
enum class VisualRewardType { None, GoldFish, Bomb, Purrlark, Paw, SuperCatCard, InfiniteLifes, LifesRestore };

/// Any reward in the game: a day's, a task's, a fridge's, an offer's.
struct DailyReward {
    /// Of any one kind in one reward, as much as a counter on screen shows whole.
    static constexpr int MostCount = 100'000;

    RewardType rewardType = RewardType::None;
    BonusRewardType bonusType = BonusRewardType::None;
    /// For cards, None means any cat that the player already has.
    SuperCatType superCatType = SuperCatType::None;
    /// Boosters of each kind, goldfish or cards. Fridges and lives ignore it.
    int count = 0;

    DailyReward() = default;
    DailyReward(int amount, RewardType type, BonusRewardType bonus = BonusRewardType::None,
                SuperCatType cat = SuperCatType::None)
        : rewardType(type), bonusType(bonus), superCatType(cat), count(amount) {}

    bool operator==(const DailyReward&) const = default;

    /// None for a fridge and for several kinds of booster at once.
    VisualRewardType GetVisualType() const;

    /// Fridges and lives ignore their count.
    bool IsCounted() const {
        return rewardType == RewardType::Goldfish || rewardType == RewardType::Bonus ||
               rewardType == RewardType::SuperCatCard;
    }

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, rewardType, bonusType, superCatType);
        PURRLARK_BOUNDED(archive, count, 0, MostCount);
        archive.Require(count > 0 || !IsCounted(), "count", "must be positive for goldfish, boosters and cards");
    }
};

} // namespace purrlark
