#pragma once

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

    PURRLARK_RECORD(levelIdPawOpened, levelIdBombOpened, levelIdClewOpened, levelIdFridgesOpened,
                    levelIdSuperCatsOpened, levelIdFirstAttemptDailyTaskOpened)
};

} // namespace purrlark
