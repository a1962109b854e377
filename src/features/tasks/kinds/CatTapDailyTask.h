#pragma once

#include "features/tasks/kinds/StoredDailyTask.h"

namespace purrlark {

/// Tap so many different cats on the map: those placed for the day, and those that live there.
class CatTapDailyTask final : public StoredDailyTask<DailyTaskKind::CatTap, CatTapProgress> {
public:
    CatTapDailyTask(int aim, int goldfish) : StoredDailyTask(aim, goldfish) {}

    int GetGotCount() const override { return GetCountOfTappedCats(); }
    int GetCountOfTappedCats() const { return progress.Length(); }
    bool HasPlacedCats() const { return !progress.catsId.empty(); }

    void RegisterProgress(int id) { RegisterCat(id); }
    void RegisterCat(int id);
    void CheckForComplete();
};

} // namespace purrlark
