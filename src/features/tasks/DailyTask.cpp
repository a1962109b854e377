/*
 * Takes a daily task from active through completed to rewarded, on a saved record that belongs to
 * one day. State() replaces a record of another day before judging it, and GetRewards() relies on
 * that. Each step is saved before it is announced by sound, analytics and event.
 */
#include "features/tasks/DailyTask.h"

#include "data/debug/DebugControlled.h"
#include "features/tasks/DailyTaskProgress.h"
#include "interface/sound/InterfaceSound.h"
#include "services/analytics/AnalyticsEventType.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

void Report(AnalyticsEventType event, const DailyTask& task) {
    FirebaseSystem::LogIfEnabled(event, {AnalyticsParameters::DailyTaskTypeParameter(&task)});
}

} // namespace

void DailyTask::Initialize(Event<DailyTask&>::Callback onTaskRewarded) {
    RenewIfExpired();
    OnRewarded.Add(nullptr, std::move(onTaskRewarded));
    if (!isCompleted()) {
        Report(AnalyticsEventType::LastDailyTaskWasntCompleted, *this);
    }
    if (!HasSeen()) {
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::LastDailyTaskWasntSeen);
    }
}

DailyTaskState DailyTask::State() {
    RenewIfExpired();
    // Tested before completion, because a rewarded task can still count as completed and would
    // otherwise be paid again.
    if (IsRewarded()) {
        return DailyTaskState::Rewarded;
    }
    return isCompleted() ? DailyTaskState::Completed : DailyTaskState::Active;
}

bool DailyTask::IsRewarded() const {
    return Record().isRewarded;
}

bool DailyTask::HasSeen() const {
    return Record().hasSeen;
}

bool DailyTask::IsExpired() const {
    // Any other day counts as expired, so a clock that is set back renews the task too.
    return Record().dateDay != Clock::Now().Day();
}

void DailyTask::RenewIfExpired() {
    if (IsExpired()) {
        Recreate();
    }
}

void DailyTask::SetHasSeen() {
    Record().hasSeen = true;
    SaveProgress();
}

// Sets no flag of its own: whether the task is complete is judged by isCompleted().
void DailyTask::Complete() {
    SaveProgress();
    PlayInterfaceSound(Sound::DailyTaskComplete);
    Report(AnalyticsEventType::DailyTaskCompleted, *this);
    OnCompleted.Raise();
}

std::vector<DailyReward> DailyTask::GetRewards() {
    // State() may renew the task first, so a reward left uncollected yesterday is gone today.
    if (State() != DailyTaskState::Completed) {
        return {};
    }
    // Marked before the listeners run, so a second call on the same day, even from one of them,
    // gets an empty list.
    Record().isRewarded = true;
    SaveProgress();

    PlayInterfaceSound(Sound::RewardTake);
    Report(AnalyticsEventType::DailyTaskRewarded, *this);
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendDailyTaskRewardAppMetricaEvent();
    }
    OnRewarded.Raise(*this);
    // The fish are handed to the caller and not credited here.
    return {DailyReward(awardFishCount, RewardType::Goldfish)};
}

} // namespace purrlark
