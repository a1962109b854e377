/*
 * Turns the level thresholds in the settings into yes-or-no answers for the rest of the game. Each
 * question passes its own threshold to HasReached, which compares it with the saved progress.
 */
#pragma once

#include <array>

#include "data/settings/FeauturesSettings.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// Says, from the last opened level and afresh each time, which features the player has reached. Persistent.
class FeatureManager : public Singleton<FeatureManager> {
public:
    // Each threshold is a level index, and its feature opens as soon as that level is opened, not
    // when it is won.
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

    // Static because it reads only the saved progress and nothing of this object.
    static bool HasReached(int levelIndex);
};

} // namespace purrlark
