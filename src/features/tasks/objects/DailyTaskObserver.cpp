/*
 * Connects the day's tasks to the panel for as long as the map exists. Start() looks for rewards
 * that are already waiting, listens to the two kinds that can be completed here, and starts the
 * watch for a new day.
 */
#include "features/tasks/objects/DailyTaskObserver.h"

#include "engine/core/Clock.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tasks/panel/DailyTasksPanel.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {

void DailyTaskObserver::Start() {
    bool isRewardWaiting = DailyTasksManager::BigPrizeReadyToGive();
    for (const auto& task : DailyTasksManager::instance->currentTasks) {
        // The loop does not stop at the first reward, since later tasks may still need their
        // handler.
        isRewardWaiting |= task->State() == DailyTaskState::Completed;
        if (task->kind == DailyTaskKind::CatTap || task->kind == DailyTaskKind::FindObject) {
            task->OnCompleted.Add(this, [this] { dailyTasksPanel->EnablePanel(); });
        }
    }
    if (isRewardWaiting) {
        dailyTasksPanel->EnablePanel();
    }
    StartRoutine(ReplaceObjectsAtMidnight());
}

void DailyTaskObserver::OnDestroy() {
    // The manager may be gone first, for instance at shutdown.
    if (DailyTasksManager::instance) {
        DailyTasksManager::instance->ClearCurrentTaskEvents();
    }
}

// Or a renewed task would ask for something that is not on the map.
Routine DailyTaskObserver::ReplaceObjectsAtMidnight() {
    for (int day = Clock::Now().Day();;) {
        co_await Seconds(1);
        // Stores the new day and compares the old one in a single step. Testing for a difference
        // also covers the end of a month, when 31 becomes 1.
        if (const int today = Clock::Now().Day(); std::exchange(day, today) != today) {
            CitySelecter::PlaceTaskObjects();
        }
    }
}

} // namespace purrlark
