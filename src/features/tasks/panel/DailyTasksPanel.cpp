/*
 * Builds the rows afresh whenever the panel is enabled, and offers the big prize once it is
 * earned. EnablePanel() only schedules the opening; the work is done in OnEnable(). The prize
 * shows at once if it is already waiting, or through OnAllTasksRewarded if the last reward is
 * taken while the panel is open.
 */
#include "features/tasks/panel/DailyTasksPanel.h"

#include "engine/ui/Button.h"
#include "features/rewards/DailyRewardGiver.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tasks/panel/DailyTaskElementPrefab.h"
#include "features/tasks/panel/NotificationPointsManager.h"
#include "interface/counters/ImageCountElement.h"
#include "interface/map/MapPrompts.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/InterfaceSound.h"

namespace purrlark {

void DailyTasksPanel::EnablePanel() {
    // A closed panel is inactive, and cannot run a routine of its own.
    DailyTasksManager::instance->StartRoutine(EnablePanelAdjourned(this));
}

// Static, and given a Ref, because the panel may be destroyed during the wait; the Ref is then
// empty and nothing opens.
Routine DailyTasksPanel::EnablePanelAdjourned(Ref<DailyTasksPanel> panel) {
    co_await WaitForClearMap();
    if (panel) {
        OpenPanel(panel->object());
    }
}

void DailyTasksPanel::OnEnable() {
    DailyTasksManager::instance->OnAllTasksRewarded.Add(this, &DailyTasksPanel::InitializeBigPrizePanel);
    CreateTaskPrefabs();
    notificationPointsManager->HideNotificationPoints();
    if (DailyTasksManager::BigPrizeReadyToGive()) {
        InitializeBigPrizePanel();
    }
}

void DailyTasksPanel::OnDisable() {
    // The manager may already be gone when the scene is torn down.
    if (DailyTasksManager::instance) {
        DailyTasksManager::instance->OnAllTasksRewarded.Remove(this);
    }
}

void DailyTasksPanel::CreateTaskPrefabs() {
    DestroyAllChildsOfTaskPlace();
    const auto& tasks = DailyTasksManager::instance->currentTasks;
    for (const auto& task : tasks) {
        // Each kind in the set needs an entry in taskPrefabs, as at() throws without one.
        Object& row = Object::Instantiate(taskPrefabs.at(task->kind), "Task", placeToTask);
        row.Get<DailyTaskElementPrefab>()->Initialize(*task);
    }
    // One such row is added, however many tasks are lacking.
    if (tasks.size() < DailyTasksManager::TasksPerDay) {
        Object::Instantiate(noTaskPrefab, "NoTask", placeToTask);
    }
}

void DailyTasksPanel::DestroyAllChildsOfTaskPlace() {
    // Walks a copy, since destroying a row changes the list of children itself.
    for (Object* row : std::vector(placeToTask->Children())) {
        row->DestroyNow();
    }
}

void DailyTasksPanel::InitializeBigPrizePanel() {
    OpenPanel(*bigPrizePanel);
    // Drawn once and captured by the handler, so that the prize given is the prize shown.
    const DailyReward prize = DailyTasksManager::instance->GenerateRandomBigPrize();
    prizeElement->Initialize(prize);
    bigPrizeButton->onClick.Clear();
    bigPrizeButton->onClick.Add(this, [this, prize] { TakeBigPrize(prize); });
}

void DailyTasksPanel::TakeBigPrize(const DailyReward& prize) {
    ClosePanel(*bigPrizePanel);
    PlayInterfaceSound(Sound::RewardTake);
    DailyRewardGiver::GiveReward(prize, true);
    // The flag falls only here, so a prize that was shown but not taken is offered again at the
    // next opening.
    DailyTasksManager::ResetBigPrizeFlag();
}

} // namespace purrlark
