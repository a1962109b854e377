#pragma once

#include "data/progress/ProgressFile.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// A feature is open once the last opened level has reached its number.
struct FeauturesSettings {
    int levelIdPawOpened = 5;
    int levelIdBombOpened = 9;
    int levelIdClewOpened = 12;
    int levelIdFridgesOpened = 10;
    int levelIdSuperCatsOpened = 3;
    int levelIdFirstAttemptDailyTaskOpened = 14;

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
