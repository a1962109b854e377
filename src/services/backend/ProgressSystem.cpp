/*
 * Compares saves by played seconds and copies the whole progress up or down. Time gathers in
 * memory in fixed steps and joins the stored total in ResetTime(), which a pause or quit triggers.
 * Uploads carry that stored total as the save's version. A download overwrites the local files and
 * preferences first, then refreshes what is held in memory.
 */
#include "services/backend/ProgressSystem.h"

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
    // The counter is zeroed as it is added, so no step counts twice: a stored 600 with three steps
    // of 30 becomes 690, and the counter starts again from 0.
    const int total = Preferences::Increment(PlayedTimeKey, std::exchange(instance->realtimeSinceStartupOrUnPause, 0));
    if (total >= AchievementsSystem::instance->settings.TimeSpentCountInSeconds) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::TimeSpent);
    }
}

Routine ProgressSystem::ComparePlayedTime(int timeInDatabase) {
    // With 900 seconds stored here, 900 or more in the database changes nothing, 600 uploads at
    // once, and 0 only marks an upload as owed.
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
    // Clears the mark as it reads it, so opening the map again does not start a second upload for
    // the same debt.
    if (std::exchange(needSaveAndSend, false)) {
        StartRoutine(SendIfNewer());
    }
}

Routine ProgressSystem::SendIfNewer() {
    const Container<bool> isRead;
    co_await FirebaseSystem::instance->CheckPlayedTime(isRead);
    // isRead is tested first because playedTime keeps the number of an earlier read when this one
    // fails. Equal seconds count as the same save and are not sent.
    if (isRead.Value() && FirebaseSystem::instance->playedTime < TimePlayedInSeconds()) {
        co_await SaveAndSendProgress();
    }
}

Routine ProgressSystem::SaveAndSendProgress(Container<bool> success) {
    const std::string json = ToJson(FullProgress::Capture(TimePlayedInSeconds()), JsonStyle::Compact);
    co_await FirebaseSystem::instance->SendJSONToUserDatabaseNode(json, success);
}

Routine ProgressSystem::GetAndReplace(Container<bool> success) {
    co_await FirebaseSystem::instance->GetFullProgressForCurrentUser(success);
    // The order matters: gottenProgress is dereferenced only after a successful download that
    // holds a save, and local data is overwritten only after both tests.
    success.Value() = success.Value() && FirebaseSystem::instance->cloudHoldsSave &&
                      ReplaceLocalProgress(*FirebaseSystem::instance->gottenProgress);
}

bool ProgressSystem::ReplaceLocalProgress(const FullProgress& newProgress) {
    const bool isSaved = newProgress.SaveToLocal();
    // Half a save must not pass for the whole, or the next automatic upload would replace the whole with it.
    SetTimePlayedInSeconds(isSaved ? newProgress.timePlayedInSeconds : 0);

    // Runs even after a partial save, since some files may have changed. It comes before the event
    // so that listeners already find the new coins, lives and bonuses.
    ReloadStaticOwners();
    OnProgressReplaced.Raise();
    return isSaved;
}

} // namespace purrlark
