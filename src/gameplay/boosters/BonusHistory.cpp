/*
 * Counts the uses of each booster, saves them after every change and names the favourite.
 */
#include "gameplay/boosters/BonusHistory.h"

#include <limits>

#include "data/progress/UseCounters.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

void BonusHistory::IncreaseBonusTypeCount(BonusType type) {
    if (ToIndex(type) < KindCount) {
        int& counter = UseBonusCounters.at(ToIndex(type));
        counter = SaturatingAdd(counter, 1);
        SaveToJSON();
    }
}

std::string BonusHistory::GetLargerCountBonusName() const {
    return FavouriteName<BonusType>(UseBonusCounters);
}

bool BonusHistory::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

void BonusHistory::Fields(Archive& archive) {
    archive.Field("UseBonusCounters", UseBonusCounters, Bounds{0, std::numeric_limits<int>::max()});
    // A saved list may have another length. Missing counters become 0 and extra ones are dropped,
    // which keeps the index in IncreaseBonusTypeCount within range.
    if (archive.IsReading()) {
        UseBonusCounters.resize(KindCount);
    }
}

} // namespace purrlark
