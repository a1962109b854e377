#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types/BonusType.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// How often each booster has been spent, over the whole life of the save.
struct BonusHistory {
    static constexpr std::string_view FileName = "BonusHistory.json";
    static constexpr int KindCount = ToIndex(BonusType::All);

    /// By BonusType.
    std::vector<int> UseBonusCounters = std::vector<int>(KindCount);

    /// Saves. Nothing for All and None.
    void IncreaseBonusTypeCount(BonusType type);
    /// The favourite booster, for the analytics.
    std::string GetLargerCountBonusName() const;
    bool SaveToJSON() const;

    void Fields(Archive& archive);
};

} // namespace purrlark
