#include "lab/play/Balance.h"

#include <ostream>

#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "data/settings/CommonSettings.h"
#include "data/utilities/ListExtensions.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "testing/ComplexityCalculator.h"
#include "testing/ComplexityCalculatorSettings.h"
#include "testing/FinalModePredictor.h"
#include "testing/TestingSystem.h"

namespace purrlark {
namespace {

/// The share of the predicted scores that falls short of the third star. Real final modes often beat the prediction.
constexpr float ShareUnderThreeStars = 0.85f;

/// Feeds the balancing tool with one level's games.
class Balancer {
public:
    Balancer(const std::vector<Playthrough>& runs, int recordedLimit, const BalanceAim& aim)
        : level(Configurations::GetLevelSettings(runs.front().level)) {
        for (const Playthrough& run : runs) {
            if (run.won) {
                records.push_back({.scoreBeforeFinalMode = run.scoreBeforeFinalMode,
                                   .stepsBeforeFinalMode = run.left,
                                   .minimalSteps = run.fewestMovesLeft,
                                   .stepsGotFromCoffee = run.gotFromCoffee,
                                   .stepsSpent = run.movesUsed});
            }
        }
        if (records.empty()) {
            throw CommandFailure(fmt::format("level {} was never won", runs.front().level));
        }
        common.defaultSteps = recordedLimit;
        // The tool sees only victories, so the games lost in spite of the generous limit come out of its allowance.
        settings.defeatPercent = 100 - static_cast<int>(aim.winPercent * std::ssize(runs) / std::ssize(records));
        limit = std::max(TestingSystem::CalculateStepsOrSeconds(level, records, common, settings), aim.leastLimit);
    }

    int Limit() const { return limit; }

    /// The tool adds the best scores to the best final modes, though a quick victory has little of the first. The
    /// stars modifier brings that sum down to what single games reach.
    TestingSystem::StarsCost Stars() const {
        const auto calculate = [&](float modifier) {
            TestingSettings modified = settings;
            modified.starsModifier = modifier;
            return TestingSystem::CalculateStarsCost(level, records, limit, common, modified).value();
        };
        return calculate(static_cast<float>(GoodScore()) / static_cast<float>(calculate(1).back()));
    }

private:
    int GoodScore() const {
        const CommonSettings tuning = Configurations::GetCommonSettings();
        std::vector<int> scores;
        for (const TestingData& record : records) {
            if (const int left = limit + record.stepsBeforeFinalMode - common.defaultSteps; left >= 0) {
                scores.push_back(record.scoreBeforeFinalMode +
                                 FinalModePredictor::GetFinalModePredictedScore(level, tuning, left));
            }
        }
        return NthOrderStatistic(scores, ToInt(ShareUnderThreeStars * static_cast<float>(scores.size())));
    }

    LevelSettings level;
    std::vector<TestingData> records;
    TestingSystemSettings common = LoadSettings<TestingSystemSettings>("TestingSystemSettings");
    TestingSettings settings;
    int limit = 0;
};

} // namespace

void PrintBalance(const LabOptions& lab, PlayOptions options, const BalanceAim& aim, std::ostream& out) {
    options.rules.skipsFinalMode = true;
    PlayLevels(lab, options, [&](const std::vector<Playthrough>& runs) {
        const int index = runs.front().level;
        if (std::ranges::any_of(runs, &Playthrough::HasFault)) {
            throw CommandFailure(fmt::format("a game of level {} got stuck, broke or logged errors", index));
        }
        // The prediction draws lots, and must not depend on which levels came before.
        Random::Seed(lab.seed);
        const Balancer balancer(runs, options.rules.limit.value(), aim);
        out << Json{{"level", index}, {"limit", balancer.Limit()}, {"stars", balancer.Stars()}}.dump() << std::endl;
    });
}

void PrintDifficulty(const LabOptions& lab, const std::vector<int>& levels, std::ostream& out) {
    const Driver driver(lab);
    RequireLevels(levels);
    const auto settings = LoadSettings<ComplexityCalculatorSettings>("ComplexityCalculatorSettings");
    for (const int index : levels) {
        const LevelSettings level = Configurations::GetLevelSettings(index);
        const double score = ComplexityCalculator::CalculateComplexityScore(level, settings);
        out << Json{{"level", index}, {"difficulty", std::round(score * 100) / 100}}.dump() << '\n';
    }
}

} // namespace purrlark
