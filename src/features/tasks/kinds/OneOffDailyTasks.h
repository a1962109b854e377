/*
 * Defines the tasks whose whole progress is one flag, which counts as 0 or 1 against an aim of 1.
 */
#pragma once

#include "features/tasks/kinds/StoredDailyTask.h"

namespace purrlark {

/// A task that a single deed completes.
template <DailyTaskKind OwnKind, class Progress>
class OneOffDailyTask final : public StoredDailyTask<OwnKind, Progress> {
public:
    explicit OneOffDailyTask(int goldfish, bool forceNew = false)
        : StoredDailyTask<OwnKind, Progress>(1, goldfish, forceNew) {
        if (forceNew) {
            // Replaces the stored record at once, or the next read would bring back the old one.
            this->SaveProgress();
        }
    }

    int GetGotCount() const override { return this->progress.wasDone ? 1 : 0; }

    void RegisterProgress() {
        // Set before Complete(), so that GetGotCount() already gives 1 while it runs.
        this->progress.wasDone = true;
        this->Complete();
    }
};

using FirstAttemptDailyTask = OneOffDailyTask<DailyTaskKind::FirstAttempt, FirstAttemptProgress>;
using ButterflyDailyTask = OneOffDailyTask<DailyTaskKind::Butterfly, ButterflyProgress>;
using FindObjectDailyTask = OneOffDailyTask<DailyTaskKind::FindObject, FindObjectProgress>;

} // namespace purrlark
