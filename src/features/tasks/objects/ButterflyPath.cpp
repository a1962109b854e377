/*
 * Draws only the y of each point and keeps its x, so that flights differ in shape but start and
 * end at the same x.
 */
#include "features/tasks/objects/ButterflyPath.h"

#include "features/tasks/DailyTasksManager.h"

namespace purrlark {

void ButterflyPath::Wake() {
    RandomSource& random = DailyTasksManager::instance->random;
    for (const Ref<Object>& point : controlPoints) {
        point->SetPosition({point->Position().x, random.Range(areaMinMaxY.x, areaMinMaxY.y)});
    }
}

} // namespace purrlark
