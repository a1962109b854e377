/*
 * Holds the player's switch for automatic sync and, when it is on, reads the cloud's played time
 * and passes it to ProgressSystem for comparison. The switch is read at waking and again whenever
 * the progress is replaced, since the preference may then differ.
 */
#include "services/sync/AutoSynchronization.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {

void AutoSynchronization::Wake() {
    if (!ClaimPersistent()) {
        return;
    }
    // Loading assigns the whole record, IsActive included, so the switch has to be read after it.
    AutoSyncSettings = LoadSettings<AutoSynchronizationSettings>("AutoSynchronizationSettings");
    ReadSwitch();
    ProgressSystem::OnProgressReplaced.Add(this, &AutoSynchronization::ReadSwitch);
}

void AutoSynchronization::ReadSwitch() {
    AutoSyncSettings.IsActive = Preferences::GetInt("IsAutoSynchActive") == 1;
}

Routine AutoSynchronization::AutoSync() {
    if (AutoSyncSettings.IsActive) {
        co_await StartRoutine(Synchronize());
    }
}

Routine AutoSynchronization::Synchronize() {
    FirebaseSystem& backend = *FirebaseSystem::instance;
    const Container<bool> isRead;
    if (backend.playedTime != FirebaseSystem::NothingRead) {
        co_await backend.CheckPlayedTime(isRead);
    }
    // The count is not reset between calls: if two tries fail in one sync, the next has a single
    // one left.
    while (backend.playedTime == FirebaseSystem::NothingRead && attemptsCount < MostAttempts) {
        ++attemptsCount;
        co_await backend.CheckPlayedTime(isRead);
    }
    if (isRead.Value()) {
        co_await ProgressSystem::instance->ComparePlayedTime(backend.playedTime);
    }
}

} // namespace purrlark
