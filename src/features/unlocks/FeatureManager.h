#pragma once

#include <array>

#include "engine/scene/Singleton.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// The level with which each feature opens.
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

/// Says, from the last opened level and afresh each time, which features the player has reached. Persistent.
class FeatureManager : public Singleton<FeatureManager> {
public:
    FeauturesSettings settings;

    bool PawBonusIsOpened() const { return HasReached(settings.levelIdPawOpened); }
    bool BombBonusIsOpened() const { return HasReached(settings.levelIdBombOpened); }
    bool ClewBonusIsOpened() const { return HasReached(settings.levelIdClewOpened); }
    bool AllBonusesAreOpened() const { return PawBonusIsOpened() && BombBonusIsOpened() && ClewBonusIsOpened(); }
    /// By BonusType.
    std::array<bool, 3> OpenedBonuses() const { return {BombBonusIsOpened(), ClewBonusIsOpened(), PawBonusIsOpened()}; }
    bool FridgesAreOpened() const { return HasReached(settings.levelIdFridgesOpened); }
    bool SuperCatsAreOpened() const { return HasReached(settings.levelIdSuperCatsOpened); }
    bool FirstAttemptDailyTaskAreOpened() const { return HasReached(settings.levelIdFirstAttemptDailyTaskOpened); }

private:
    void Wake() override { ClaimPersistent(); }

    static bool HasReached(int levelIndex);
};

} // namespace purrlark
