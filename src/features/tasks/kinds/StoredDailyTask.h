/*
 * Ties a task to the typed record of its kind, which is read as the task is built and can be
 * saved, reloaded or emptied. The base reaches the same record through Record() without knowing
 * its type.
 */
#pragma once

#include "features/tasks/DailyTask.h"
#include "features/tasks/DailyTaskProgress.h"

namespace purrlark {

/// A task with the record of its kind.
template <DailyTaskKind OwnKind, class Progress>
class StoredDailyTask : public DailyTask {
public:
    static constexpr DailyTaskKind Kind = OwnKind;

    Progress progress;

    void SaveProgress() const override { progress.SaveToJSON(); }
    void ReloadProgress() override { progress = Progress::ReadProgressFromJSON(); }
    // Changes only the memory; the file keeps the old record until SaveProgress().
    void Recreate() override { progress = {}; }

protected:
    /// `forceNew` ignores the file.
    StoredDailyTask(int aim, int goldfish, bool forceNew = false)
        : DailyTask(Kind, aim, goldfish), progress(forceNew ? Progress() : Progress::ReadProgressFromJSON()) {}

private:
    DailyTaskProgress& Record() override { return progress; }
    const DailyTaskProgress& Record() const override { return progress; }
};

} // namespace purrlark
