#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/debug/ConsoleMode.h"
#include "data/progress/ProgressFile.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// The debug and feature switches, reached through DebugControlled.
struct DebugSettings {
    ConsoleMode consoleMode{};
    bool enableConsole = false;
    bool enableAsserts = false; ///< Unused.
    bool enableCrashlyticsLog = false;
    /// A line that contains any of these is not printed.
    std::vector<std::string> consoleExceptWords;

    bool makeScreenshots = false; ///< Unused.
    bool hideUI = false;
    bool showNeighbors = false;
    bool alphaHints = false;
    bool showFallingLines = false;
    bool showFlyingMealTrail = false; ///< Unused.

    bool enableLogEvents = true;
    bool enableAppMetricaEvents = false;
    bool enableD2DEvents = false;
    /// Sends each analytics event at once, not at the next loading scene.
    bool fastEventSending = false;

    bool pauseOnUnfocus = true;
    bool stopUpdateScoreOnFinish = false;
    bool prompterEnabled = true;
    bool autoPlayMode = false;
    bool touchSimulate = false; ///< Unused.
    float timeScale = 1;
    bool instantWin = false;    ///< Unused.
    bool showWinButton = false; ///< Unused.

    /// Levels that the map shows only with `testLevelOn`.
    std::vector<int> testLevelIndexes;
    bool testLevelOn = false;
    bool autoSendTestingDatas = false;
    bool cheatButtonOn = false;
    /// The goldfish counter's step is the difference, divided by this curve's value at the difference and by 20.
    Curve coinsUpdateSpeedCurve;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, consoleMode, enableConsole, enableAsserts, enableCrashlyticsLog, consoleExceptWords,
                        makeScreenshots, hideUI, showNeighbors, alphaHints, showFallingLines, showFlyingMealTrail,
                        enableLogEvents, enableAppMetricaEvents, enableD2DEvents, fastEventSending, pauseOnUnfocus,
                        stopUpdateScoreOnFinish, prompterEnabled, autoPlayMode, touchSimulate);
        PURRLARK_BOUNDED(archive, timeScale, 0.1, 10);
        PURRLARK_FIELDS(archive, instantWin, showWinButton);
        PURRLARK_BOUNDED(archive, testLevelIndexes, 1,
                         ProgressFile::FirstBonusLevel + ProgressFile::BonusLevelCount - 1);
        PURRLARK_FIELDS(archive, testLevelOn, autoSendTestingDatas, cheatButtonOn);
        // Goldfish against seconds.
        PURRLARK_BOUNDED(archive, coinsUpdateSpeedCurve, 0, 100'000);
        const auto& keys = coinsUpdateSpeedCurve.keys;
        archive.Require(!keys.empty() && std::ranges::all_of(keys, [](const Curve::Key& key) { return key.value > 0; }),
                        "coinsUpdateSpeedCurve", "must be positive throughout");
    }
};

} // namespace purrlark
