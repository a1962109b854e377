/*
 * Works out a level's step count and star thresholds from its recorded victories and saves them in
 * a copy of the level. The step count comes first, because it decides which games would still have
 * been won and how many moves each would carry into final mode. Those games' scores, plus a
 * simulated final mode, give the third star, and the other two are shares of it. As the simulation
 * is random, the same records can give slightly different stars.
 */
#include "testing/TestingSystem.h"

#include <algorithm>

#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "data/settings/CommonSettings.h"
#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"
#include "testing/FinalModePredictor.h"

namespace purrlark {
namespace {

constexpr int FewestSteps = 15;
constexpr int MostSteps = 45;

// The limits are tested from the lowest up, so each count gets one message at most: 7 reports
// fewer than 10, while 15 and 45 report nothing.
void ReportOddStepCount(int steps, int levelIndex, bool isBusinessCat) {
    if (steps < 5) {
        Log::Error("На уровне {} < 5 ходов!", levelIndex);
    } else if (steps < 10) {
        Log::Write(isBusinessCat ? Log::Severity::Warning : Log::Severity::Error,
                   fmt::format("На уровне {} < 10 ходов!", levelIndex));
    } else if (steps < FewestSteps) {
        Log::Warning("На уровне {} < 15 ходов!", levelIndex);
    } else if (steps > MostSteps) {
        Log::Warning("На уровне {} > 45 ходов!", levelIndex);
    }
}

/// The lower median of the highest share of the scores, which is at least the best one.
int MedianOfBest(std::vector<int> scores, float share) {
    std::ranges::sort(scores);
    const int count = static_cast<int>(scores.size());
    // With 8 scores and a share of 0.25, the first 6 are dropped and the median is taken of the
    // top 2. The upper clamp keeps the best score even when the share rounds to no games.
    const int firstTaken = std::clamp(ToInt((1 - share) * static_cast<float>(count)), 0, count - 1);
    scores.erase(scores.begin(), scores.begin() + firstTaken);
    return Median(scores);
}

} // namespace

std::optional<TestingSystem::Result> TestingSystem::CalculateConfiguration(const std::vector<TestingData>& records,
                                                                           const TestingSystemSettings& common,
                                                                           const TestingSettings& settings) {
    if (records.empty()) {
        Log::Error("Testing Results : level {} has no recorded victories", settings.levelIndex);
        return std::nullopt;
    }
    const LevelSettings level = Configurations::GetLevelSettings(settings.levelIndex);
    const int stepsResult = CalculateStepsOrSeconds(level, records, common, settings);
    const auto starsCost = CalculateStarsCost(level, records, stepsResult, common, settings);
    if (!starsCost) {
        Log::Error("Testing Results : no recorded victory of level {} fits in {} moves", settings.levelIndex,
                   stepsResult);
        return std::nullopt;
    }

    // The factor is applied after the stars are worked out, so it changes the step count without
    // choosing other games for the thresholds.
    const int steps = RoundToInt(settings.stepsModifier * static_cast<float>(stepsResult));
    ReportOddStepCount(steps, settings.levelIndex, level.IsBusinessCat());
    Log::Info("Testing Results : stepsOrSeconds = {}", steps);
    for (std::size_t star = 0; star < starsCost->size(); ++star) {
        Log::Info("Testing Results : starCost[{}] = {}", star, (*starsCost)[star]);
    }
    ChangeAndSaveConfig(level, steps, *starsCost, settings);
    Result result{.stepsOrSeconds = steps, .starsCost = *starsCost};
    // Judged after the factor; 15 and 45 themselves are neither too few nor too many.
    result.isTooFewSteps = steps < FewestSteps;
    result.isTooManySteps = steps > MostSteps;
    return result;
}

int TestingSystem::CalculateStepsOrSeconds(const LevelSettings& level, const std::vector<TestingData>& records,
                                           const TestingSystemSettings& common, const TestingSettings& settings) {
    std::vector<int> needs;
    for (const TestingData& record : records) {
        // What a game needed is the default less what it left over: 50 steps with 20 unused means
        // 30 were enough.
        const int unused = level.IsBusinessCat() ? record.minimalSteps : record.stepsBeforeFinalMode;
        needs.push_back(ToInt(static_cast<double>(common.defaultSteps) - unused));
    }
    const int count = static_cast<int>(needs.size());
    // The clamp keeps the share of wins between 1% and 100%.
    const auto winPercent = static_cast<float>(100 - std::clamp(settings.defeatPercent, 0, 99));
    // With 10 records and no defeats allowed, the index 10 is capped to 9, the largest need, so
    // every recorded game fits. At 50% the index is 5, and the games that needed more are lost.
    return NthOrderStatistic(needs, std::min(ToInt(winPercent / 100 * static_cast<float>(count)), count - 1));
}

std::optional<TestingSystem::StarsCost> TestingSystem::CalculateStarsCost(const LevelSettings& level,
                                                                          const std::vector<TestingData>& records,
                                                                          int stepsResult,
                                                                          const TestingSystemSettings& common,
                                                                          const TestingSettings& settings) {
    const CommonSettings tuning = Configurations::GetCommonSettings();
    std::vector<int> scores;
    std::vector<int> finalModeScores;
    for (const TestingData& record : records) {
        // Replays the record against the new count. With 30 steps in place of 50, a game that had
        // 25 left now has 5; one that had 15 left would be 5 short and is skipped. Exactly 0 still
        // counts as a win.
        const int stepsLeft =
            ToInt(static_cast<double>(stepsResult) + record.stepsBeforeFinalMode - common.defaultSteps);
        if (stepsLeft >= 0) {
            scores.push_back(record.scoreBeforeFinalMode);
            finalModeScores.push_back(FinalModePredictor::GetFinalModePredictedScore(level, tuning, stepsLeft));
        }
    }
    if (scores.empty()) {
        return std::nullopt;
    }

    // The two medians are taken separately, so they may come from different games. The sum stops
    // at the integer limit instead of overflowing.
    const int best = SaturatingAdd(MedianOfBest(scores, common.highestScorePercentage),
                                   MedianOfBest(finalModeScores, common.highestScorePercentage));
    const int top = RoundOff(settings.starsModifier * static_cast<float>(best));
    // The lower stars are shares of the rounded top: 10,000 gives 3,300 and 6,600 with the default
    // multipliers.
    return StarsCost{RoundOff(common.firstStarMultiplier * static_cast<float>(top)),
                     RoundOff(common.secondStarMultiplier * static_cast<float>(top)), top};
}

// The level is taken by value, so the caller's settings keep their own steps and stars.
void TestingSystem::ChangeAndSaveConfig(LevelSettings level, int stepsOrSeconds, const StarsCost& starsCost,
                                        const TestingSettings& settings) {
    (level.timeMode ? level.DefaultTime : level.DefaultNumSteps) = stepsOrSeconds;
    level.starsCost = starsCost;
    const std::string file = BalancedFile(settings.levelIndex);
    if (DataFolder::Save(file, level)) {
        Log::Info("Testing Results : Config was saved {}", DataFolder::Path(file).string());
    }
}

int TestingSystem::RoundOff(double value) {
    // 250 becomes 2.5, then 2, giving 200, while 350 gives 400.
    return ToInt(std::nearbyint(value / 100) * 100);
}

} // namespace purrlark
