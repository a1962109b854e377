#pragma once

#include "data/settings/AutoSynchronizationSettings.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// Keeps the cloud save up to date without asking, when the player has switched that on. It never downloads.
class AutoSynchronization : public Singleton<AutoSynchronization> {
public:
    AutoSynchronizationSettings AutoSyncSettings;

    /// Reads the cloud's played seconds afresh, and uploads only over an older save. The work goes on when whoever
    /// waits for it is stopped.
    Routine AutoSync();

private:
    /// In one run, while no read has ever succeeded.
    static constexpr int MostAttempts = 3;

    void Wake() override;

    void ReadSwitch();
    Routine Synchronize();

    int attemptsCount = 0;
};

} // namespace purrlark
