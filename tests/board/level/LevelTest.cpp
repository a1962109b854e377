/*
 * Plays whole levels through scripted commands and checks how they end: final mode, stars and
 * coins, lives, continued play, reshuffles, tutorial blocking and temporary modes. A test changes
 * the fixture's settings before the Open that is to use them, drives the board with Move and Run,
 * and then reads the level, the managers and the stored progress. Progress, lives and coins carry
 * over from one Open to the next within a test, and several tests open a level more than once for
 * just that reason.
 */
#include "board/level/Level.h"

#include <fmt/core.h>

#include "board/level/LevelGenerator.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/StepManager.h"
#include "interface/level/VictoryPanel.h"
#include "lab/BoardView.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"
#include "support/SketchedLevelTest.h"
#include "testing/FinalModePredictor.h"

namespace purrlark {
namespace {

// Spaces separate cells, slashes separate rows, and a dot leaves the cell open. Fish stand in
// columns 0, 1 and 3 of the top row, so TakeFish, which swaps column 3 with column 2, completes a
// match of three.
constexpr const char* ThreeFish = "f f . f";
constexpr const char* TakeFish = "swipe 0 3 0 2";

class LevelTest : public SketchedLevelTest {
protected:
    void OrderThreeFish() { settings.orderPairs = {{SimpleMarkType::Fish, 3}}; }

    void PlayAgainstClock(int seconds) {
        settings.timeMode = true;
        settings.DefaultTime = seconds;
    }

    void UntilFinalMode() {
        // The flag is already true while final mode still has moves or seconds to turn into score,
        // so callers can inspect or change the level before its result is recorded.
        game().Until([] { return Level::isFinished; }, "final mode");
    }
};

TEST_F(LevelTest, AVictoryPlaysFinalModeAndIsRewardedOnce) {
    OrderThreeFish();
    settings.DefaultNumSteps = 26;
    game().Launch();
    // Taken once, before the first attempt, so the second pass of the loop fails if the gift is
    // paid again.
    const int coins = CoinsManager::CoinsCount();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Open(ThreeFish);
        Move(TakeFish);
        UntilFinalMode();
        // The swipe costs one of the 26 moves, which leaves 25; ten more are gone when the wait
        // ends, and the rest run down to the 0 expected below.
        EXPECT_EQ(StepManager::numSteps, 15);
        Run("until settled\nexpect /level/won true\nexpect /level/moves 0");
        EXPECT_EQ(Specials(), "");
        EXPECT_EQ(SerializeManager::GetStarsCountFromHistory(1), 3);
        EXPECT_TRUE(SerializeManager::LevelIsOpen(2));
        EXPECT_EQ(Preferences::GetInt("DailyLevelVictoryCount"), 1);
        EXPECT_EQ(CoinsManager::CoinsCount() - coins, DataManager::instance->commonSettings.GoldFishPresentOnAllStars);
    }
}

// Three stars are paid for once, so the panel promises the gift only while it can still be won. A single move scores
// too little for the third star; with more, final mode reaches it.
TEST_F(LevelTest, TheVictoryPanelPromisesTheGiftOnlyWhileItCanStillBeWon) {
    OrderThreeFish();
    settings.starsCost = {1, 2, 2000};
    const struct {
        int moves;
        std::string_view shown;
    } attempts[] = {{1, "Earn all three stars"}, {26, "X100"}, {1, "already have this level"}};
    // The order of the attempts matters: the first win misses the third star, the second earns it,
    // and the third is as short as the first but finds the three stars already on record.
    for (const auto& [moves, shown] : attempts) {
        settings.DefaultNumSteps = moves;
        Open(ThreeFish);
        Move(TakeFish);
        Run(fmt::format("until panel VictoryPanel\nuntil text {}", shown));
    }
    EXPECT_EQ(SerializeManager::GetStarsCountFromHistory(1), 3);
}

TEST_F(LevelTest, AScoreThatReachesAThresholdExactlyEarnsItsStar) {
    OrderThreeFish();
    PlayAgainstClock(47);
    game().Launch();
    const int coins = CoinsManager::CoinsCount();
    // The thresholds as distances from the final score, which skipping the final mode makes known in advance.
    const struct {
        // With a final score of 1000, {-1, 0, 1} gives thresholds of 999, 1000 and 1001: the
        // second is met exactly and the third missed by one point. {0, 0, 0} puts all three on the
        // score itself.
        std::array<int, 3> beyondScore;
        int stars;
    } cases[] = {{{-1, 0, 1}, 2}, {{0, 0, 0}, 3}};
    for (const auto& [beyondScore, stars] : cases) {
        Open(ThreeFish);
        Move(TakeFish);
        UntilFinalMode();
        const int score = level().scoreBeforeFinalMode + level().predictedFinalModeScore;
        for (std::size_t star = 0; star < beyondScore.size(); ++star) {
            // Has to happen after final mode has begun, when the prediction is known, and before
            // the win, when the stars are counted.
            level().starsCost.at(star) = score + beyondScore.at(star);
        }
        Run("tap 4 4\nwait 0.3\ntap 4 4\ntap 4 4\nexpect /level/won true\nwait 2");
        // The thresholds were built on this number, so with any other final score the star checks
        // below would mean nothing.
        ASSERT_EQ(Score(), score);
        EXPECT_EQ(SerializeManager::GetStarsCountFromHistory(1), stars);
        const VictoryPanel& panel = *Object::Find("VictoryPanel")->Get<VictoryPanel>();
        EXPECT_EQ(std::ranges::count_if(panel.stars, [](const Ref<Object>& star) { return star->IsActive(); }), stars);
        EXPECT_EQ(panel.awardView->IsActive(), stars == 3);
    }
    EXPECT_EQ(CoinsManager::CoinsCount() - coins, DataManager::instance->commonSettings.GoldFishPresentOnAllStars);
}

TEST_F(LevelTest, FinalModeEndsWhateverItFinds) {
    OrderThreeFish();
    Open("f f . f / . / . / . / . / . / . / . / S@ S@");
    Run(std::string(TakeFish) + "\nuntil settled\nexpect /level/won true");

    // Fewer pieces than one give would turn into specials.
    LevelSettings tiny = settings;
    // One row of five cells. Type 2 in cells 0, 1 and 3 repeats the pattern of ThreeFish, so
    // TakeFish still makes the match.
    tiny.rowsCount = {5};
    tiny.customTypeMarkIndexes = {{.Index = 0, .Type = 2, .Length = 2}, {.Index = 2}, {.Index = 3, .Type = 2}};
    tiny.DefaultNumSteps = 31;
    LevelGenerator::adjustSettings = [&](LevelSettings& read) { read = tiny; };
    Run(fmt::format("level 1\nuntil settled\n{}\nuntil settled\nexpect /level/won true", TakeFish));
}

TEST_F(LevelTest, TapsSpeedFinalModeUpAndThenSkipIt) {
    OrderThreeFish();
    PlayAgainstClock(47);
    Open(ThreeFish);
    Move(TakeFish);
    UntilFinalMode();
    // The first tap only raises the time scale. The two after the pause end final mode at once and
    // bring the scale back to 1.
    Run("tap 4 4");
    EXPECT_EQ(Time::scale, 3);
    Run("wait 0.3\ntap 4 4\ntap 4 4\nexpect /level/won true");
    EXPECT_TRUE(level().gameIsFinished);
    EXPECT_EQ(Time::scale, 1);
    // A second is worth a line exploder and its blast, and at most a match of five with a clew on top.
    EXPECT_LT(level().stepsBeforeFinalMode, 47);
    // With 40 seconds left, for example, the prediction has to lie between 4800 and 11200 points.
    EXPECT_GE(level().predictedFinalModeScore, level().stepsBeforeFinalMode * 120);
    EXPECT_LE(level().predictedFinalModeScore, level().stepsBeforeFinalMode * 280);
    Run("wait 5");
    EXPECT_EQ(Score(), level().scoreBeforeFinalMode + level().predictedFinalModeScore);
}

TEST_F(LevelTest, FinalModeRunsTheClockOut) {
    OrderThreeFish();
    PlayAgainstClock(27);
    Open(ThreeFish);
    Run(std::string(TakeFish) + "\nuntil settled\nexpect /level/won true\nexpect /level/seconds 0");
}

TEST_F(LevelTest, TimeThatRunsOutDuringARefusedSwapEndsTheLevel) {
    PlayAgainstClock(2);
    Open("");
    // Uses up 1.7 of the 2 seconds, then starts a swap that matches nothing. The assertions on
    // both sides of the wait prove that the clock ran out while the swap was still under way, and
    // not on a board at rest.
    Run("wait 1.7\nswipe 0 0 0 1");
    ASSERT_TRUE(level().swipeControl->IsBusy());
    game().Until([] { return StepManager::TimerIsUp; }, "the time to run out");
    ASSERT_TRUE(level().swipeControl->IsBusy());
    Run("wait 1\nexpect /level/finished true\nexpect /level/won false");
}

TEST_F(LevelTest, GivingUpWhenTheClockRanOutBeforeAnyMoveAsksNothingAndCostsNoLife) {
    PlayAgainstClock(2);
    Open("");
    const int lives = LifeController::LifesCount();
    Run("until panel ContinuePanel\nclick GiveUp\nwait 1\nexpect /panels [\"DefeatPanel\"]");
    EXPECT_EQ(LifeController::LifesCount(), lives);
}

TEST_F(LevelTest, ALostLevelCanBeContinuedAndIsRecordedOnRestart) {
    settings.DefaultNumSteps = 1;
    Open(ThreeFish);
    Run(std::string(TakeFish) + "\nuntil settled\nexpect /level/finished true\nexpect /level/playable false");
    // The moves are added before the level goes on, since the only one it had is spent.
    StepManager::Increment(2);
    level().ContinueGame();
    // The bot may make five moves but has only two, so the level ends again after 1 + 2 = 3 moves.
    Run("expect /level/finished false\nbot 5\nexpect /level/finished true");
    EXPECT_EQ(MovesSpent(), 3);
    EXPECT_EQ(level().continuationCounter, 1);
    level().Restart(RestartMoment::AfterDefeat);
    // The wait for LevelLoading has to come first: the scene is still Level when Restart is
    // called, so a wait for Level alone could be met at once.
    Run("until scene LevelLoading\nuntil scene Level\nuntil settled\nexpect /level/moves 1");
    EXPECT_EQ(SerializeManager::GetDefeatsCountForCurrentLevel(), 1);
}

TEST_F(LevelTest, CoffeeTakenWithTheLastMoveKeepsTheLevelGoing) {
    settings.DefaultNumSteps = 1;
    Open("f f . f / T");
    // The counter goes from 1 to 0 with the swipe and then to 5 with the coffee beside the match;
    // the level must not end in between.
    Run(std::string(TakeFish) + "\nuntil settled\nexpect /level/finished false\nexpect /level/moves 5");
}

TEST_F(LevelTest, CoffeeThatOnlyLosesItsChainBringsNoMoves) {
    Open("f f . f / T#");
    Move(TakeFish);
    // The match beside the coffee takes off its chain and nothing more, so no bonus is on its way
    // to the bar and the counter shows the swipe alone.
    EXPECT_FALSE(level().bar->HasFlyingTimers());
    EXPECT_EQ(StepManager::numSteps, Moves - 1);
}

TEST_F(LevelTest, AnAttemptCostsAtMostOneLife) {
    Open(ThreeFish);
    const int lives = LifeController::LifesCount();
    Run("minimise");
    EXPECT_EQ(LifeController::LifesCount(), lives) << "no move has been made";
    Run("restore");

    Open(ThreeFish);
    Run(std::string(TakeFish) + "\nuntil settled\nminimise");
    EXPECT_EQ(LifeController::LifesCount(), lives - 1);
    Run("restore");
    EXPECT_EQ(LifeController::LifesCount(), lives);
    // The life of this attempt is now paid for, so two more minimisings and a quit must leave the
    // total just one below the start.
    level().TakeLifeForAttempt();
    Run("minimise\nrestore\nminimise");
    game().Game().Quit();
    EXPECT_EQ(LifeController::LifesCount(), lives - 1);
}

TEST_F(LevelTest, MinimisingWithoutLivesGainsNone) {
    Open(ThreeFish);
    // Decrement returns false once no life is left, which ends the loop with the count at zero.
    while (LifeController::Decrement(true)) {
    }
    Run(std::string(TakeFish) + "\nuntil settled\nminimise\nrestore");
    EXPECT_EQ(LifeController::LifesCount(), 0);
}

TEST_F(LevelTest, QuittingCostsOneLifeWhileMinimisedAndNoneOnceWon) {
    Open(ThreeFish);
    const int lives = LifeController::LifesCount();
    Run(std::string(TakeFish) + "\nuntil settled\nminimise");
    Quit();
    OrderThreeFish();
    Open(ThreeFish);
    EXPECT_EQ(LifeController::LifesCount(), lives - 1);
    Move(TakeFish);
    UntilFinalMode();
    game().Game().Quit();
    EXPECT_EQ(LifeController::LifesCount(), lives - 1);
}

TEST_F(LevelTest, ABoardWithoutAMoveIsReshuffledOrGivenABomb) {
    Open("");
    PieceAt({8, 8}).ChangeType(SimpleMarkType::Fish, false, false);
    level().StartCheckingIfIsPlayable();
    // A reshuffle must not leave matches that clear by themselves, hence the score of 0, and it
    // must leave a move to make.
    Run("until settled\nexpect /level/score 0");
    EXPECT_TRUE(level().GetPreCombination());

    // No piece of this board is of a type that the level deals, so none may be changed.
    settings.usingMarks = {{.type = SimpleMarkType::Fish}, {.type = SimpleMarkType::Mushroom}};
    Open("");
    PieceAt({8, 8}).ChangeType(SimpleMarkType::Fish, false, false);
    level().StartCheckingIfIsPlayable();
    Run("until settled");
    EXPECT_TRUE(level().GetCustomExtraMark(ExtraMarkType::Bomb, false));
}

TEST_F(LevelTest, ALevelThatCannotBeDealtReturnsToTheMapFreeOfCharge) {
    // One error for each of the two levels below that cannot be dealt.
    expectedErrors = 2;
    game().Launch();
    const int lives = LifeController::LifesCount();
    EXPECT_THROW(Open("f f f"), CommandFailure);
    Run("until scene MapLoading");
    settings.visitorsOnTableCount = 0;
    EXPECT_THROW(Open(""), CommandFailure);
    Run("until scene MapLoading");
    EXPECT_EQ(LifeController::LifesCount(), lives);
}

TEST_F(LevelTest, ATutorialStepFreesOnlyItsMoveAndWaitsForTheBoard) {
    const auto freeCount = [] { return level().markCollection->MarksWhich(&SimpleMark::isNotBlocking).size(); };
    Open("f f . f / . . f / . / . / C C");
    level().SetBlockMarksMode(TutorialBlockMarksType::BlockAllButPreComboWithCake);
    const std::string board = BoardView(level()).Draw();
    level().StartCheckingIfIsPlayable();
    // A check that looked only at the freed pieces would find no move and reshuffle, so the
    // drawing has to come out unchanged.
    Run("until settled");
    EXPECT_EQ(BoardView(level()).Draw(), board) << "reshuffled for want of a free move";

    level().SetBlockMarksMode(TutorialBlockMarksType::BlockAllButPreComboForVoH);
    // Only the two pieces to be swapped are free, so the spare move is refused and costs nothing.
    EXPECT_EQ(freeCount(), 2u);
    Move(SpareMove);
    EXPECT_EQ(MovesSpent(), 0);
    Move("swipe 1 2 0 2");
    level().SetBlockMarksMode(TutorialBlockMarksType::BlockAllButLastSwapped);
    // The blocking waits for the board: all 81 pieces stay free while the match clears, and only
    // after settling is a single one left free.
    EXPECT_EQ(freeCount(), 81u);
    Run("until settled");
    EXPECT_EQ(freeCount(), 1u);
    level().SetBlockMarksMode(TutorialBlockMarksType::None);
    EXPECT_EQ(freeCount(), 81u);
}

TEST_F(LevelTest, TemporaryModesLastTheirMoves) {
    Open("");
    level().EnableBotFor(2);
    Run("wait 30");
    EXPECT_EQ(MovesSpent(), 2);

    Open("f f . f / . . f");
    level().EnableBombMadnessFor(2);
    Run("until settled");
    // Lifts the fish of the second row into the gap, which makes a row of four. The star in the
    // expected sketch is a bomb, so the mode shows in what the match leaves behind.
    Move("swipe 1 2 0 2");
    EXPECT_EQ(Specials(), "f*");
    Run("until settled");
    EXPECT_FALSE(level().combinationFinder->BombMadnessMode);
}

TEST_F(LevelTest, ThePredictionCountsTheBoardsSpecialsAndEveryMove) {
    Open("f* . f+ . S@");
    const CommonSettings& tuning = DataManager::instance->commonSettings;
    // Without moves only the board counts. The division is a whole one, 81 / 7 = 11, so the sum is
    // 80 + 180 + 110 = 370.
    EXPECT_EQ(FinalModePredictor::GetFinalModePredictedScore(settings, tuning, 0), 80 + 2 * 90 + 81 / 7 * 10);
    // On this board every move makes a match, which is worth about 42 points on average.
    EXPECT_NEAR(FinalModePredictor::GetFinalModePredictedScore(settings, tuning, 5000) / 5000.0, 120 + 43, 3);
}

} // namespace
} // namespace purrlark
