#include "features/rewards/DailyRewardHistory.h"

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

} // namespace purrlark
