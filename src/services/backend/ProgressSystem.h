#pragma once

#include "data/Container.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

struct FullProgress;

/// Counts the played seconds, which are the version of a save, and moves the whole progress to and from the cloud.
class ProgressSystem : public Singleton<ProgressSystem> {
public:
    /// Raised when a cloud save has replaced the files and preferences. Whoever keeps any of that in memory must
    /// listen and read it again, or its next write would undo the load. The map scene is loaded anew soon afterwards.
    static inline Event<> OnProgressReplaced;

    /// Time is counted in whole steps of this many real seconds.
    int secondAdditionFrequency = 30;
    /// An upload is owed, and made when the map next opens.
    bool needSaveAndSend = false;

    /// The stored total, without the steps since the last ResetTime().
    static int TimePlayedInSeconds();
    static void SetTimePlayedInSeconds(int seconds);
    /// Adds the counted steps to the stored total.
    static void ResetTime();

    static bool LocalTimeIsBigger(int timeInDatabase) { return TimePlayedInSeconds() >= timeInDatabase; }
    /// The automatic rule, for seconds that have only just been read: it uploads over an older save, owes an upload
    /// when there is none, and never downloads.
    Routine ComparePlayedTime(int timeInDatabase);
    /// For the map as it opens. Makes an owed upload, unless the cloud has meanwhile got a save that is no older.
    void SendOwedProgress();

    /// Overwrites whatever the cloud holds.
    static Routine SaveAndSendProgress(Container<bool> success = {});
    /// Fails, and changes nothing, also when what is downloaded holds nothing to load.
    static Routine GetAndReplace(Container<bool> success = {});
    /// Absent sections leave their files alone. False when a file could not be written.
    static bool ReplaceLocalProgress(const FullProgress& newProgress);

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    Routine CountTime();
    static Routine SendIfNewer();

    int realtimeSinceStartupOrUnPause = 0;
};

} // namespace purrlark
