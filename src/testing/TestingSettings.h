#pragma once

#include <vector>

#include "testing/TestingData.h"

namespace purrlark {

/// The file of one level's recorded victories.
struct TestingDatas {
    int levelVersion = 1;
    std::vector<TestingData> datas;

    TestingDatas() = default;
    TestingDatas(std::vector<TestingData> records, int version)
        : levelVersion(records.empty() ? 1 : version), datas(std::move(records)) {}

    PURRLARK_RECORD(levelVersion, datas)
};

/// One run of the balancing tool.
struct TestingSettings {
    int levelIndex = 1;
    /// The share of the recorded victories that the balanced level may turn into defeats.
    int defeatPercent = 0;
    float stepsModifier = 1;
    /// For the third star's threshold.
    float starsModifier = 1;
    float timeScale = 1;
    /// The victories to record.
    int testingCount = 10;
};

/// What holds for every run.
struct TestingSystemSettings {
    /// The moves, or seconds, with which the recorded games were played.
    int defaultSteps = 50;
    float firstStarMultiplier = 0.33f;
    float secondStarMultiplier = 0.66f;
    /// The share of the best games that sets the third star.
    float highestScorePercentage = 0.3f;

    // The calculation reads none of these.
    int stepsPerExtraInFinalMode = 1;
    int DefaultSimpleMarkCost = 10;
    int DefaultExtraSimpleMarkCost = 30;
    /// Levels that the tool starts get `defaultSteps` in place of their own moves or seconds.
    bool autoSetDefaultStepsOrSeconds = false;
    bool autoSkipFinalMode = false;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, defaultSteps, 1, 9000);
        PURRLARK_BOUNDED(archive, firstStarMultiplier, 0, 1);
        PURRLARK_BOUNDED(archive, secondStarMultiplier, 0, 1);
        // A share of no games would set no third star.
        PURRLARK_BOUNDED(archive, highestScorePercentage, 0.01, 1);
        PURRLARK_BOUNDED(archive, stepsPerExtraInFinalMode, 1, 100);
        PURRLARK_BOUNDED(archive, DefaultSimpleMarkCost, 0, 1000);
        PURRLARK_BOUNDED(archive, DefaultExtraSimpleMarkCost, 0, 1000);
        PURRLARK_FIELDS(archive, autoSetDefaultStepsOrSeconds, autoSkipFinalMode);
    }
};

} // namespace purrlark
