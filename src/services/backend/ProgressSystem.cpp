#include "services/backend/ProgressSystem.h"

#include "data/Configurations.h"
#include "data/progress/FullProgress.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

constexpr const char* PlayedTimeKey = "timePlayedInSeconds";

FullProgress GatherProgress() {
    FullProgress progress;
    progress.progressFile = Configurations::GetProgressFile();
    progress.dailyRewardHistory = Configurations::GetDailyRewardHistory();
    progress.tutorCatHistory = Configurations::GetTutorCatHistory();
    progress.catTapProgress = Configurations::GetCatTapDailyProgress();
    progress.firstAttemptProgress = Configurations::GetFirstAttemptDailyProgress();
    progress.starCollectProgress = Configurations::GetStarCollectDailyProgress();
    progress.superCatCatalog = Configurations::GetSuperCatCatalogHistory();
    progress.playerPrefs.emplace().AutoGet();
    progress.timePlayedInSeconds = ProgressSystem::TimePlayedInSeconds();
    progress.promoHistory = Configurations::GetPromoHistory();
    progress.bonusHistory = Configurations::GetBonusHistory();
    return progress;
}

/// Tries every section that is present, also after a failure.
template <class... Record>
bool SaveSections(const std::optional<Record>&... sections) {
    bool areSaved = true;
    ((areSaved &= !sections || sections->SaveToJSON()), ...);
    return areSaved;
}

/// These keep their state in statics, with no lasting object that could listen.
void ReloadStaticOwners() {
    SerializeManager::progressFile = SerializeManager::ReadProgressFileFromJSON();
    CoinsManager::LoadDataFromPlayerPrefs();
    LifeController::LoadDataFromPlayerPrefs();
    BonusManager::LoadBonusesCount();
}

} // namespace

void ProgressSystem::Start() {
    if (!Preferences::HasKey(PlayedTimeKey)) {
        SetTimePlayedInSeconds(0);
    }
    StartRoutine(CountTime());
}

Routine ProgressSystem::CountTime() {
    while (true) {
        co_await RealSeconds(static_cast<float>(secondAdditionFrequency));
        realtimeSinceStartupOrUnPause += secondAdditionFrequency;
    }
}

void ProgressSystem::OnApplicationPause(bool isPaused) {
    if (isPaused && realtimeSinceStartupOrUnPause != 0) {
        ResetTime();
    }
}

int ProgressSystem::TimePlayedInSeconds() {
    return Preferences::GetInt(PlayedTimeKey);
}

void ProgressSystem::SetTimePlayedInSeconds(int seconds) {
    Preferences::SetInt(PlayedTimeKey, seconds);
}

void ProgressSystem::ResetTime() {
    const int total = Preferences::Increment(PlayedTimeKey, std::exchange(instance->realtimeSinceStartupOrUnPause, 0));
    if (total >= AchievementsSystem::instance->settings.TimeSpentCountInSeconds) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::TimeSpent);
    }
}

Routine ProgressSystem::ComparePlayedTime(int timeInDatabase) {
    if (timeInDatabase >= TimePlayedInSeconds()) {
        co_return;
    }
    if (timeInDatabase == 0) {
        needSaveAndSend = true;
    } else {
        co_await SaveAndSendProgress();
    }
}

void ProgressSystem::SendOwedProgress() {
    if (std::exchange(needSaveAndSend, false)) {
        StartRoutine(SendIfNewer());
    }
}

Routine ProgressSystem::SendIfNewer() {
    const Container<bool> isRead;
    co_await FirebaseSystem::instance->CheckPlayedTime(isRead);
    if (isRead.Value() && FirebaseSystem::instance->playedTime < TimePlayedInSeconds()) {
        co_await SaveAndSendProgress();
    }
}

Routine ProgressSystem::SaveAndSendProgress(Container<bool> success) {
    const std::string json = ToJson(GatherProgress(), JsonStyle::Compact);
    co_await FirebaseSystem::instance->SendJSONToUserDatabaseNode(json, success);
}

Routine ProgressSystem::GetAndReplace(Container<bool> success) {
    co_await FirebaseSystem::instance->GetFullProgressForCurrentUser(success);
    success.Value() = success.Value() && ReplaceLocalProgress(*FirebaseSystem::instance->gottenProgress);
}

bool ProgressSystem::ReplaceLocalProgress(const FullProgress& newProgress) {
    bool isSaved = SaveSections(newProgress.progressFile, newProgress.dailyRewardHistory, newProgress.tutorCatHistory,
                                newProgress.catTapProgress, newProgress.firstAttemptProgress,
                                newProgress.starCollectProgress, newProgress.superCatCatalog);
    if (newProgress.playerPrefs) {
        newProgress.playerPrefs->SaveToLocal();
    }
    isSaved &= SaveSections(newProgress.promoHistory, newProgress.bonusHistory);
    // Half a save must not pass for the whole, or the next automatic upload would replace the whole with it.
    SetTimePlayedInSeconds(isSaved ? newProgress.timePlayedInSeconds : 0);

    ReloadStaticOwners();
    OnProgressReplaced.Raise();
    return isSaved;
}

} // namespace purrlark
