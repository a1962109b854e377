/*
 * Shows one task as a row and pays its reward. Initialize() remembers the task, picks the view for
 * its state, writes the numbers and connects the button, while OnEnable() refreshes only the view.
 * The row does not own the task, so it must be rebuilt when the set of tasks is replaced.
 */
#include "features/tasks/panel/DailyTaskElementPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyRewardGiver.h"
#include "features/tasks/DailyTask.h"
#include "features/tasks/panel/DailyTasksPanel.h"
#include "services/analytics/AnalyticsEventType.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

/// Any shorter, and the fill would lose its round ends.
constexpr float ShortestBar = 0.145f;

void FillIn(const std::vector<Ref<Text>>& texts, int value) {
    for (const Ref<Text>& text : texts) {
        text->Replace("{X}", std::to_string(value));
    }
}

} // namespace

void DailyTaskElementPrefab::Initialize(DailyTask& dailyTask) {
    currentDailyTask = &dailyTask;
    SetStateView(dailyTask.State());
    SetupInterfaceElements(dailyTask.GetGotCount(), dailyTask.aimCount, dailyTask.awardFishCountMin);
    // Drops the handler of an earlier call, or one press would take the reward twice.
    takeButton->onClick.Clear();
    takeButton->onClick.Add(this, &DailyTaskElementPrefab::TakeReward);
    // The mark keeps the event to one for each task, however often the row is rebuilt.
    if (!dailyTask.HasSeen()) {
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::DailyTaskPanelOpened);
        dailyTask.SetHasSeen();
    }
}

void DailyTaskElementPrefab::OnEnable() {
    // The row can be enabled before Initialize() has given it a task.
    if (currentDailyTask != nullptr) {
        SetStateView(currentDailyTask->State());
    }
}

void DailyTaskElementPrefab::SetStateView(DailyTaskState state) {
    if (state == DailyTaskState::None) {
        throw std::out_of_range("a task's row has no view for the state None");
    }
    activeView->SetActive(state == DailyTaskState::Active);
    completedView->SetActive(state == DailyTaskState::Completed);
    rewardedView->SetActive(state == DailyTaskState::Rewarded);
}

void DailyTaskElementPrefab::SetupInterfaceElements(int progressValue, int aimValue, int awardValue) {
    FillIn(aimTextes, aimValue);
    FillIn(awardTextes, awardValue);
    // Once the aim is reached the bar is left as it is. The test also keeps an aim of 0 out of the
    // division below, as a count of 0 is not less than it.
    if (progressValue < aimValue) {
        progressBarText->text = fmt::format("{}/{}", progressValue, aimValue);
        progressBarSlider->object().SetActive(progressValue > 0);
        // With 1 of 20 the share is 0.05 and is raised to 0.145; with 5 of 20 it stays 0.25. A
        // count of 0 would be raised as well, which is why the fill is hidden for it.
        progressBar->SetValue(std::max(ShortestBar, static_cast<float>(progressValue) / static_cast<float>(aimValue)));
    }
}

void DailyTaskElementPrefab::TakeReward() {
    const std::vector<DailyReward> rewards = currentDailyTask->GetRewards();
    if (rewards.empty()) {
        // Midnight has passed with the panel open, and every row is out of date.
        object().GetInParents<DailyTasksPanel>()->CreateTaskPrefabs();
        // The rebuild has destroyed this row too, so none of its members may be used from here on.
        return;
    }
    DailyRewardGiver::GiveRewards(rewards, true);
    // The state is asked for again, so that the view follows what the task reports after the
    // payment.
    SetStateView(currentDailyTask->State());
}

} // namespace purrlark
