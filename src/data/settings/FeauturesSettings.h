#pragma once

#include "data/progress/ProgressFile.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// A feature is open once the last opened level has reached its number.
struct FeauturesSettings {
    int levelIdPawOpened = 0;
    int levelIdBombOpened = 0;
    int levelIdClewOpened = 0;
    int levelIdFridgesOpened = 0;
    int levelIdSuperCatsOpened = 0;
    int levelIdFirstAttemptDailyTaskOpened = 0;

    void Fields(Archive& archive) {
        // Beyond the last main level, a feature would never open.
        constexpr int Last = ProgressFile::MainLevelCount;
        PURRLARK_BOUNDED(archive, levelIdPawOpened, 0, Last);
        PURRLARK_BOUNDED(archive, levelIdBombOpened, 0, Last);
        PURRLARK_BOUNDED(archive, levelIdClewOpened, 0, Last);
        PURRLARK_BOUNDED(archive, levelIdFridgesOpened, 0, Last);
        PURRLARK_BOUNDED(archive, levelIdSuperCatsOpened, 0, Last);
        PURRLARK_BOUNDED(archive, levelIdFirstAttemptDailyTaskOpened, 0, Last);
    }
};

} // namespace purrlark
