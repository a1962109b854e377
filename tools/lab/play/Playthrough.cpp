/*
 * Plays one level with the bot and records how it went. PlayOnce seeds the chance, opens the level
 * and lets a Referee drive it frame by frame: take a turn, tick the game, note the moment the
 * level is decided, then look for a standstill. The figures of the decision are taken before final
 * mode changes them, the final score after the loop. Much of the game's state is static, so each
 * call sets or clears what an earlier game in the same process may have left.
 */
#include "lab/play/Playthrough.h"

#include <ctime>

#include "board/level/Level.h"
#include "board/level/LevelGenerator.h"
#include "board/marks/MarkCollection.h"
#include "data/debug/DebugControlled.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeWorld.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "lab/BoardView.h"
#include "lab/Driver.h"
#include "lab/LevelControl.h"

namespace purrlark {
namespace {

constexpr double StuckSeconds = 60;
/// Before each move of a level that has no clock.
constexpr float PauseSeconds = 0.15f;

/// Switches off what would interfere with the bot, or cost time and change nothing.
void Prepare(const PlayRules& rules) {
    DebugSettings& debug = DebugControlled::settings;
    debug.prompterEnabled = false;
    debug.autoPlayMode = false;
    debug.autoSendTestingDatas = false;
    debug.enableLogEvents = debug.enableD2DEvents = debug.enableAppMetricaEvents = false;
    HingeWorld::isEnabled = false;
    // The limit is captured by value, so the hook does not depend on the rules living on. It must
    // be set before the level is opened.
    LevelGenerator::adjustSettings = [limit = rules.limit](LevelSettings& settings) {
        settings.interactiveTutorialIndex = -1;
        // A limit means seconds on a timed level and moves on others: 30 sets one of the two and
        // leaves the other as it was. Without a limit the level keeps its own.
        int& ownLimit = settings.timeMode ? settings.DefaultTime : settings.DefaultNumSteps;
        ownLimit = limit.value_or(ownLimit);
    };
}

/// Plays an open level and watches it for faults.
class Referee {
public:
    Referee(Driver& gameDriver, Level& played, const PlayRules& playRules, Playthrough& record)
        : driver(gameDriver), level(played), board(played), rules(playRules), result(record) {}

    void Play() {
        while (!level.HasEnded() && !result.stuck && !result.broken) {
            TakeTurn();
            driver.Tick();
            // Tested before the level is touched again, because the reference held here would be
            // of no use once the level has closed.
            if (!Level::level) {
                throw CommandFailure("the level closed by itself");
            }
            // The exchange lets this happen once, in the first frame that finds the level
            // finished. Skipping final mode waits for the next turn, so the record comes first.
            if (Level::isFinished && !std::exchange(isDecided, true)) {
                RecordDecision();
            }
            WatchProgress();
        }
        // A game given up as stuck or broken gets no last inspection, and neither does a board
        // whose final mode was skipped.
        if (level.HasEnded() && !wasSkipped) {
            Inspect();
        }
        result.won = level.gameIsFinished;
        result.score = level.scoreManager->GetScoreCount();
        result.stars = result.won ? level.GetStarsCount(result.score) : 0;
    }

private:
    void TakeTurn() {
        // From the decision on, each turn asks for the skip until the level has ended.
        if (isDecided && rules.skipsFinalMode) {
            wasSkipped = true;
            level.SkipFinalMode();
        } else if (!IsSettled()) {
            settledSince.reset();
        } else if (!settledSince) {
            // The first settled frame only inspects the board and starts the wait; the move comes
            // in a later one. The time stays set after a move until a frame finds the board
            // unsettled, so a move that stirs nothing is tried again in the next frame.
            settledSince = Time::Now();
            Inspect();
        } else if (Time::Now() - *settledSince >=
                   (level.currentSettings->timeMode ? rules.thinkSeconds : PauseSeconds)) {
            StartBotMove(level);
        }
    }

    void RecordDecision() {
        const bool isWon = level.bar->isCompleted();
        result.movesUsed = StepManager::SpentSteps;
        result.secondsUsed = Time::Now() - startTime;
        result.left = isWon ? level.stepsBeforeFinalMode : 0;
        result.fewestMovesLeft = StepManager::MinimalStepsCount;
        result.reshuffles = level.reshuffleCount;
        result.gotFromCoffee = StepManager::StepsGotFromCoffee;
        result.foodLeft = level.bar->GetOrderFoodLeftCount();
        result.scoreBeforeFinalMode = level.scoreManager->GetScoreCount();
        // A score of 5000 at the decision and a predicted 1200 for final mode give 6200.
        result.predictedScore = result.scoreBeforeFinalMode + level.predictedFinalModeScore;
    }

    /// Final mode's spending counts as moving; the clock's ticking does not.
    void WatchProgress() {
        // Until the decision the second number is fixed at -1, so a timed level whose clock runs
        // down while no move is made can still count as stuck.
        const std::pair now{StepManager::SpentSteps, isDecided ? StepManager::StepsOrSecondsLeft() : -1};
        if (std::exchange(progress, now) != now) {
            progressTime = Time::Now();
        } else if (Time::Now() - progressTime > StuckSeconds) {
            // This also ends the loop in Play, so a standstill is reported once.
            result.stuck = true;
            Report(fmt::format(
                "stuck (finished {}, playable {}, moving {}, checking {}, pieces moving {}, cats leaving {}, cascades "
                "{})",
                Level::isFinished, level.swipeControl->isPlayable, level.swipeControl->IsBusy(), level.IsChecking(),
                level.markCollection->hasMovingMarks(), level.bar->isAwaitingFlyingMeals(), Level::ComboCounter - 1));
        }
    }

    void Inspect() {
        // The flag is set only when there is damage, and only the first damage is reported.
        if (const auto damage = board.FindDamage(); damage && !std::exchange(result.broken, true)) {
            Report("broken: " + *damage);
        }
    }

    void Report(std::string_view fault) {
        fmt::print(stderr, "level {}, seed {}, after move {}: {}\n{}", result.level, result.seed,
                   StepManager::SpentSteps, fault, board.Draw());
        if (!rules.shotsFolder.empty()) {
            driver.Game().Screenshot(rules.shotsFolder /
                                     fmt::format("level-{}-seed-{}.png", result.level, result.seed));
        }
    }

    Driver& driver;
    Level& level;
    const BoardView board;
    const PlayRules& rules;
    Playthrough& result;

    const double startTime = Time::Now();
    std::optional<double> settledSince;
    // Starts as {0, 0}, which the -1 of the first look never equals, so the first frame always
    // counts as progress.
    std::pair<int, int> progress;
    // Takes its value from startTime, which must therefore stay declared above it.
    double progressTime = startTime;
    bool isDecided = false;
    bool wasSkipped = false;
};

} // namespace

Playthrough PlayOnce(Driver& driver, int level, std::uint64_t seed, const PlayRules& rules) {
    Playthrough result{.level = level, .seed = seed};
    // The counters run on through all games of a process, so each game's share is the difference
    // between two readings.
    const int errorsBefore = Log::ErrorCount();
    const auto firstFrame = Time::Frame();
    const std::clock_t cpuBefore = std::clock();
    Guarded([&] {
        Prepare(rules);
        // Seeding right before the level opens gives it the same sequence of chance whatever was
        // played earlier.
        Random::Seed(seed);
        Level& opened = OpenLevel(driver, level);
        InteractiveTutorialSystem::GlobalEvents.Clear();
        InteractiveTutorialSystem::WaitingForPreCombo = false;
        Referee(driver, opened, rules, result).Play();
    });
    result.frames = Time::Frame() - firstFrame;
    result.errors = Log::ErrorCount() - errorsBefore;
    // std::clock() counts processor time, so time spent waiting is not in it.
    result.cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    return result;
}

} // namespace purrlark
