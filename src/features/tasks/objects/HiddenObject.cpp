/*
 * Reports the find first, then removes the object, so that it cannot be found again.
 */
#include "features/tasks/objects/HiddenObject.h"

#include "features/tasks/DailyTasksManager.h"

namespace purrlark {

void HiddenObject::FindObject() {
    DailyTasksManager::instance->RegisterFindObject();
    object().Destroy();
}

} // namespace purrlark
