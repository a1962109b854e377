#pragma once

#include "data/types/ExtraMarkType.h"
#include "services/analytics/AnalyticsEventType.h"

namespace purrlark {

class Level;

/// What the level being played tells the analytics channels. Each report obeys the channels' switches.
class LevelAnalytics {
public:
    /// An event whose one parameter is the level's index.
    static void Report(AnalyticsEventType type);
    static void ReportStart();
    static void ReportSpecialPair(ExtraMarkType a, ExtraMarkType b, bool byBonus);
    static void ReportLongCombo(int cascades);
    static void ReportStepsEnd(const Level& level);

    /// These two read the stored history, so they come before the attempt is added to it.
    static void ReportVictory(const Level& level);
    static void ReportDefeat(const Level& level);
    /// This one counts the stored defeats, so it comes after.
    static void ReportRecordedDefeat(const Level& level);

    /// Sends a clean victory's figures for balancing.
    static void TryToSendTestingData(const Level& level);
};

} // namespace purrlark
