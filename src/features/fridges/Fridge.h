#pragma once

#include <vector>

#include "features/rewards/DailyReward.h"

namespace purrlark {

enum class BonusType;

/// What one fridge holds.
struct Fridge {
    int fishCount = 0;
    int pawCount = 0;
    int bombCount = 0;
    int purrlarkCount = 0;
    /// None for no card.
    SuperCatType superCatType = SuperCatType::None;

    /// From one to five, the card first. The goldfish are listed even when there are none.
    std::vector<DailyReward> GetRewards() const;
    int GetFishCount() const { return fishCount; }
    /// Throws for anything but one of the three boosters.
    int GetBonusCount(BonusType type) const;
};

} // namespace purrlark
