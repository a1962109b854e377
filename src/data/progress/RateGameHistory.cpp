/*
 * Remembers the levels that asked for a rating; AddAndSave appends without checking WasShownOn,
 * then writes the whole list at once.
 */
#include "data/progress/RateGameHistory.h"

#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

bool RateGameHistory::WasShownOn(int index) const {
    return Contains(wasShownOn, index);
}

void RateGameHistory::AddAndSave(int index) {
    wasShownOn.push_back(index);
    SaveToJSON();
}

bool RateGameHistory::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

} // namespace purrlark
