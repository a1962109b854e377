/*
 * Marks the big prize as ready when all current tasks are paid, and counts the days in a row on
 * which that happened. The state lives in Preferences, and CheckForBigPrize() lets the streak and
 * the event through once a day.
 */
#include "features/tasks/DailyTasksManager.h"

#include "data/utilities/ListExtensions.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

constexpr std::string_view ReadyKey = "BigPrizeReadyToGive";
constexpr std::string_view ReadyDayKey = "DayLastBigPrizeWasReady";
constexpr std::string_view StreakKey = "DailyTaskDayLength";
constexpr std::string_view StreakDateKey = "DailyTaskLastFinishedDate";

} // namespace

bool DailyTasksManager::BigPrizeReadyToGive() {
    return Preferences::GetInt(ReadyKey) == 1;
}

void DailyTasksManager::SetBigPrizeReadyToGive(bool isReady) {
    Preferences::SetInt(ReadyKey, isReady ? 1 : 0);
}

DailyReward DailyTasksManager::GenerateRandomBigPrize() {
    return settings.bigPrizes.at(RandomIndex(settings.bigPrizes, random));
}

void DailyTasksManager::CheckForBigPrize() {
    const int today = Clock::Now().DayOfYear();
    const auto isRewarded = [](const auto& task) { return task->State() == DailyTaskState::Rewarded; };
    // State() renews outdated records, so yesterday's payments do not count. The default of -1
    // matches no day.
    if (!std::ranges::all_of(currentTasks, isRewarded) || Preferences::GetInt(ReadyDayKey, -1) == today) {
        return;
    }
    // Stored before the event is raised, so a listener that leads back here finds the day already
    // done.
    Preferences::SetInt(ReadyDayKey, today);
    SetBigPrizeReadyToGive(true);
    ConsecutiveChecking();
    OnAllTasksRewarded.Raise();
}

void DailyTasksManager::ConsecutiveChecking() {
    const DateTime today = Clock::Now().Date();
    const DateTime last = Preferences::GetDate(StreakDateKey).value_or(today);
    const AchievementsSystem& achievements = *AchievementsSystem::instance;
    // Last on day 100 and now 102 restarts at 1. From 31 December, adding a day gives day 1, so
    // the streak outlives the new year. Without a stored date, today stands in and the count goes
    // up.
    if (last.DayOfYear() != today.DayOfYear() && (last + TimeSpan::FromDays(1)).DayOfYear() != today.DayOfYear()) {
        Preferences::SetInt(StreakKey, 1);
    } else if (Preferences::Increment(StreakKey) == achievements.settings.DailyTaskConsecutiveLength) {
        // Reached only when the count equals the length, so a longer streak does not ask again
        // each day.
        achievements.OpenAchievement(AchievementType::DailyTaskConsecutive);
    }
    Preferences::SetDate(StreakDateKey, today);
}

} // namespace purrlark
