#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// The counts at which achievements open. Most open only on the step that reaches the count exactly.
struct AchievementSettings {
    int ThreeStarLevelsCollectCount = 50;
    int CatFeedCount = 200;
    int TimeSpentCountInSeconds = 108000;
    int BonusSpentCount = 50;
    /// Pieces in one removed match.
    int LotMarksDestroyedCount = 45;
    int BombUsedCount = 150;
    /// In days.
    int DailyTaskConsecutiveLength = 10;

    PURRLARK_RECORD(ThreeStarLevelsCollectCount, CatFeedCount, TimeSpentCountInSeconds, BonusSpentCount,
                    LotMarksDestroyedCount, BombUsedCount, DailyTaskConsecutiveLength)
};

} // namespace purrlark
