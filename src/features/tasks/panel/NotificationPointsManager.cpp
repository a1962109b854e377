/*
 * Lights the dots when the big prize is ready, or when some task is completed but not rewarded, or
 * has not been seen. The check only ever turns them on, and hiding them is a separate call.
 */
#include "features/tasks/panel/NotificationPointsManager.h"

#include "features/tasks/DailyTasksManager.h"

namespace purrlark {

void NotificationPointsManager::CheckNotificationPointsNeed() {
    const auto hasNews = [](const auto& task) {
        return task->State() == DailyTaskState::Completed || !task->HasSeen();
    };
    if (DailyTasksManager::BigPrizeReadyToGive() ||
        std::ranges::any_of(DailyTasksManager::instance->currentTasks, hasNews)) {
        ShowNotificationPoints();
    }
}

void NotificationPointsManager::SetShown(bool isShown) {
    for (const Ref<Object>& point : notificationPoints) {
        point->SetActive(isShown);
    }
}

} // namespace purrlark
