/*
 * Holds the player's place in the daily cycle and writes it to its file on every Set.
 */
#include "features/rewards/DailyRewardHistory.h"

#include <limits>

#include "engine/storage/DataFolder.h"

namespace purrlark {

void DailyRewardHistory::Set(int id, DateTime date, bool wasRewarded) {
    lastId = id;
    lastRewardDateTime = date.ToString();
    isRewarded = wasRewarded;
    SaveToJSON();
}

bool DailyRewardHistory::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

void DailyRewardHistory::Fields(Archive& archive) {
    if (archive.IsReading()) {
        // Set before the fields are read, so it stands when the file lacks the value. A history
        // made in code keeps the default of false, which leaves its first reward open.
        isRewarded = true;
    }
    PURRLARK_BOUNDED(archive, lastId, -1, std::numeric_limits<int>::max());
    PURRLARK_FIELDS(archive, lastRewardDateTime, isRewarded);
}

} // namespace purrlark
