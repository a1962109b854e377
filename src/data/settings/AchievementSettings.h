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

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, ThreeStarLevelsCollectCount, 1, 300);
        PURRLARK_BOUNDED(archive, CatFeedCount, 1, 1'000'000);
        PURRLARK_BOUNDED(archive, TimeSpentCountInSeconds, 60, 10'000'000);
        PURRLARK_BOUNDED(archive, BonusSpentCount, 1, 100'000);
        // A match can take no more than the board holds.
        PURRLARK_BOUNDED(archive, LotMarksDestroyedCount, 3, 81);
        PURRLARK_BOUNDED(archive, BombUsedCount, 1, 100'000);
        PURRLARK_BOUNDED(archive, DailyTaskConsecutiveLength, 1, 365);
    }
};

} // namespace purrlark
