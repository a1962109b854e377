/*
 * Counts the different cats tapped, completes the task at its aim, and plays leftCat for each tap
 * that counted.
 */
#include "features/tasks/kinds/CatTapDailyTask.h"

#include "interface/map/MapReferences.h"
#include "interface/scenery/LeftCat.h"

namespace purrlark {

void CatTapDailyTask::RegisterCat(int id) {
    // Later taps stop here, so they do not complete the task again.
    if (isCompleted() || !progress.Add(id)) {
        return;
    }
    CheckForComplete();
    MapReferences::instance->leftCat->Play();
}

void CatTapDailyTask::CheckForComplete() {
    if (isCompleted()) {
        Complete();
    }
}

} // namespace purrlark
