/*
 * Drives swaps, boosters, portals and the choosing of pieces through scripted swipes and taps, and
 * checks that each takes its full effect or leaves no trace. A typical test opens a sketched
 * board, acts, reads score, food and moves, then lets ExpectSoundBoard wait for rest and inspect
 * the grid. Boosters and goldfish are kept by static managers and not by the level, so their
 * counts are compared before and after an action.
 */
#include "gameplay/input/SwipeControl.h"

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/bot/AutoPlayer.h"
#include "gameplay/hint/Prompter.h"
#include "lab/BoardView.h"
#include "services/economy/CoinsManager.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

class SwipeControlTest : public SketchedLevelTest {
protected:
    // Waits for rest first, because the grid is still changing while pieces blast and fall;
    // nullopt means that no damage was found.
    void ExpectSoundBoard() {
        Run("until settled");
        EXPECT_EQ(BoardView(level()).FindDamage(), std::nullopt);
    }
};

TEST_F(SwipeControlTest, EachPairOfSpecialsBlastsItsAreaInOneMove) {
    // The swiped special lies in the blast of its partner, in the middle of the board: 10 a piece and 30 the partner.
    const std::pair<const char*, int> piecesTaken[] = {
        {"f| f-", 17}, {"f- f-", 17}, {"f| f+", 33}, {"f+ f-", 33}, {"f| f*", 27},
        {"f* f-", 27}, {"f+ f+", 33}, {"f+ f*", 45}, {"f* f+", 45}, {"f* f*", 21},
    };
    for (const auto& [pair, pieces] : piecesTaken) {
        SCOPED_TRACE(pair);
        Open(pair, {4, 3});
        Move("swipe 4 3 4 4");
        // The partner counts among the pieces at 10, which leaves 20 of its 30 to add. For f| f- a
        // row and a column of nine share one cell: 17 pieces, so 190 points.
        EXPECT_EQ(Score(), pieces * 10 + 20);
        // Just the two swapped fish are food; the fillers caught in the blast score but do not
        // count here.
        EXPECT_EQ(FoodEaten(), 2);
        EXPECT_EQ(MovesSpent(), 1);
        EXPECT_EQ(Specials(), "");
        ExpectSoundBoard();
    }
}

TEST_F(SwipeControlTest, ThePurrlarkSpecialTakesItsPartnersFood) {
    // The first two rows mirror each other: it makes no difference which of the two pieces is
    // swiped onto the other.
    const struct {
        const char* sketch;
        int score;
        int fish;
    } swaps[] = {
        {"S@ f / . / f . . f", 60, 3},   {"f S@ / . / f . . f", 60, 3},
        {"f- S@ / . / f . . f", 190, 3}, {"S@ f- / . / f# . . f", 160, 2}, // The chained fish stays, and stays plain.
        {"S@ S@ / B", 840, 0},
    };
    for (const auto& swap : swaps) {
        SCOPED_TRACE(swap.sketch);
        Open(swap.sketch);
        Move("swipe 0 0 0 1");
        EXPECT_EQ(Score(), swap.score);
        EXPECT_EQ(FoodEaten(), swap.fish);
        EXPECT_EQ(MovesSpent(), 1);
        EXPECT_EQ(Specials(), "");
        ExpectSoundBoard();
    }
}

TEST_F(SwipeControlTest, EachBoosterActsOrIsRefusedUnspent) {
    using enum BonusType;
    // A bomb on a plain piece clears 3 x 3, so 90. On a special it works like a swap of the two
    // and costs a move: f* gives 21 pieces and f| 27, the same counts as in the pairs above, with
    // 20 points on top. On a box it scores 80, the eight pieces around it.
    const struct {
        BonusType booster;
        const char* target;
        bool isSpent;
        int score;
        int fish;
        int moves;
        const char* specials = "";
    } uses[] = {
        {Paw, "f", true, 10, 1, 0},        {Paw, "f-", true, 110, 1, 0},
        {Paw, "f#", true, 0, 0, 0}, // Nothing falls, and the board must still come back.
        {Paw, "S@", false, 0, 0, 0, "S@"}, {Paw, "f^", false, 0, 0, 0},
        {Bomb, "f", true, 90, 1, 0},       {Bomb, "B", true, 80, 0, 0}, // The box survives, and is no bomb afterwards.
        {Bomb, "f*", true, 230, 1, 1},     {Bomb, "f|", true, 290, 1, 1},
        {Bomb, "f#", false, 0, 0, 0},      {Purrlark, "f . f", true, 20, 2, 0},
        {Purrlark, "f#", true, 0, 0, 0},   {Purrlark, "f-", true, 110, 1, 0},
        {Purrlark, "S@", true, 830, 0, 1}, {Purrlark, "B", false, 0, 0, 0},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(fmt::format("booster {} on {}", static_cast<int>(use.booster), use.target));
        Open(use.target, {4, 4});
        BonusManager::Add(use.booster, 1);
        // Read after the gift, so the check does not depend on what the player owned before.
        const int owned = BonusManager::GetBonusCount(use.booster);
        Boost(use.booster, {4, 4});
        EXPECT_EQ(owned - BonusManager::GetBonusCount(use.booster), use.isSpent ? 1 : 0);
        // The armed booster is put away even when it was refused; otherwise the next tap would try
        // it again.
        EXPECT_EQ(level().swipeControl->BonusMode(), None);
        EXPECT_EQ(Score(), use.score);
        EXPECT_EQ(FoodEaten(), use.fish);
        EXPECT_EQ(MovesSpent(), use.moves);
        EXPECT_EQ(Specials(), use.specials);
        ExpectSoundBoard();
    }
}

TEST_F(SwipeControlTest, ARefusedSwapChangesNothing) {
    // The wall stands between columns 2 and 3 of row 2, and the portals join the two ends of row
    // 4.
    settings.wallRightIndexes = {2 * 9 + 2};
    settings.portalLeftIndexes = {4 * 9};
    settings.portalRightIndexes = {4 * 9 + 8};
    Open("f f . f# / S@ f / k k . k / u| u| / f*# . . . . . . . f*");
    PieceAt({1, 1}).isNotBlocking = false;
    PieceAt({3, 1}).extraType = ExtraMarkType::SuperBomb;
    // Drawn once, before the first swipe, so a change left behind by one refusal also shows up in
    // the checks after it.
    const std::string board = BoardView(level()).Draw();
    // In turn: fillers that match nothing, a chained fish, a partner with isNotBlocking off, a
    // wall in between, a partner marked SuperBomb, a chained partner beyond the portal, and a
    // target below the last row, which is 8.
    for (const char* swipe : {"swipe 6 0 6 1", "swipe 0 3 0 2", "swipe 1 0 1 1", "swipe 2 3 2 2", "swipe 3 0 3 1",
                              "swipe 4 8 4 0", "swipe 8 0 9 0"}) {
        SCOPED_TRACE(swipe);
        Move(swipe);
        // The board must be playable again as well as unchanged, or a refused swap would lock the
        // player out.
        Run("expect /level/playable true\nexpect /level/moves 20");
        EXPECT_EQ(BoardView(level()).Draw(), board);
    }
}

TEST_F(SwipeControlTest, ARefusedPortalSwapIsUndoneEvenWithAWallBehindTheFarPortal) {
    settings.portalLeftIndexes = {4 * 9 + 1};
    // The wall stands between columns 0 and 1, right behind the portal in column 1. The swap from
    // column 8 matches nothing, so both pieces have to travel back through the portal.
    settings.wallRightIndexes = {4 * 9};
    settings.portalRightIndexes = {4 * 9 + 8};
    Open(". u . . . . . . k", {4, 0});
    const std::string board = BoardView(level()).Draw();
    Move("tap 4 8\ntap 4 1");
    EXPECT_EQ(BoardView(level()).Draw(), board);
}

TEST_F(SwipeControlTest, TheBotTakesNoPurrlarkThroughAWall) {
    settings.wallRightIndexes = {4 * 9 + 4};
    Open("S@", {4, 4});
    std::set<Direction> ways;
    // Collecting many choices in a set shows which ways the bot goes at all. Left must be in it,
    // so the test also fails if the bot never picks this kind of move.
    for (int choice = 0; choice < 30; ++choice) {
        if (const auto move = level().autoPlayer->ChooseMove(); move->kind == AutoPlayer::Move::Kind::Purrlark) {
            ways.insert(move->direction);
        }
    }
    EXPECT_EQ(ways, std::set{Direction::Left});
}

TEST_F(SwipeControlTest, SwapsGoThroughPortals) {
    settings.portalLeftIndexes = {4 * 9};
    settings.portalRightIndexes = {4 * 9 + 8};
    // Three fish in a line give 30, two exploders take a row and a column for 190 as they do side
    // by side, and the lone fish gives 10 with 30 for the S@.
    const std::pair<const char*, int> scores[] = {
        {". f f . . . . . f", 30}, {"f| . . . . . . . f|", 190}, {"f . . . . . . . S@", 40}};
    for (const auto& [row, score] : scores) {
        for (const char* move : {"swipe 4 8 4 0", "tap 4 8\ntap 4 0"}) {
            SCOPED_TRACE(fmt::format("{}: {}", row, move));
            Open(row, {4, 0});
            Move(move);
            EXPECT_EQ(Score(), score);
            ExpectSoundBoard();
        }
    }
}

TEST_F(SwipeControlTest, NoSecondMoveIsTakenWhileASpecialWindsUp) {
    for (const char* first : {"swipe 0 0 0 1", "tap 0 4"}) {
        Open("f| f- . . f*");
        // Run returns while the special is still winding up, so the spare move arrives in the
        // middle of it and has to be ignored.
        Run(first);
        Move(SpareMove);
        Run("until settled");
        EXPECT_EQ(MovesSpent(), 1) << first;
    }
}

TEST_F(SwipeControlTest, ALevelLeftInMidMoveHandsNothingOnToTheNext) {
    Open("f*");
    // The event is static and outlives the level, so the listener would hear the choice made on
    // the next board unless it is dropped on the way.
    SwipeControl::OnMarksChosenInMarkChooseMode.Add(nullptr, [](const auto&) { ADD_FAILURE() << "a stale listener"; });
    Run("tap 0 0");
    // Makes sure that the level really is left in mid move; with the bomb already done the rest
    // would prove nothing.
    ASSERT_TRUE(level().swipeControl->IsBusy());

    Open("");
    level().EnableMarkChooseMode(1, false, false, {});
    Run("tap 4 4");
    Move(SpareMove);
    // The 30 points show that the new board takes moves and has not inherited the busy state.
    EXPECT_EQ(Score(), 30);
    ExpectSoundBoard();
}

TEST_F(SwipeControlTest, CakesGrowUntilTheyAreServed) {
    settings.orderPairs = {{SimpleMarkType::Cake, 5}};
    Open("C C C");
    PieceAt({0, 0}).growingLevel = 3;
    // Swapping two cakes matches nothing and still costs a move. The cake set to 3 travels to
    // column 1 and grows to 4 there, but is not served yet; that happens with the bot's move.
    Move("swipe 0 0 0 1");
    EXPECT_EQ(PieceAt({0, 1}).growingLevel, 4);
    EXPECT_EQ(FoodEaten(), 0);
    Run("until settled\nbot 1");
    EXPECT_EQ(FoodEaten(), 1);
    EXPECT_EQ(MovesSpent(), 2);
}

TEST_F(SwipeControlTest, AbilitiesChooseRowsAndExchangePieces) {
    Open("f f . / . . f / . / . . . . B");
    std::vector<SimpleMark*> chosen;
    level().EnableMarkChooseMode(2, true, true, {});
    SwipeControl::OnMarksChosenInMarkChooseMode.Add(nullptr, [&](const auto& marks) { chosen = marks; });
    // Row 3 holds the box and row 7 does not touch row 5, so those taps are turned down. That
    // leaves 5 0 and 6 1, whose rows are neighbours although their columns differ.
    Run("tap 3 0\ntap 3 5\ntap 5 0\ntap 7 0\ntap 6 1");
    ASSERT_EQ(chosen, (std::vector{&PieceAt({5, 0}), &PieceAt({6, 1})}));

    // The routines run over several frames, so their result comes back through this container and
    // is read once the board is at rest.
    const Container<bool> success;
    level().StartRoutine(level().SwitchRows(chosen.front(), Direction::Down, success));
    ExpectSoundBoard();
    // The same object now stands in row 6: pieces change places and do not trade their contents.
    EXPECT_EQ(&PieceAt({6, 0}), chosen.front());

    level().StartRoutine(level().SwitchMarks(&PieceAt({1, 2}), &PieceAt({0, 2}), success));
    ExpectSoundBoard();
    EXPECT_TRUE(success.Value());
    // The exchange completes three fish in row 0; refills may add more, so this is a lower bound.
    EXPECT_GE(FoodEaten(), 3);
    EXPECT_EQ(MovesSpent(), 0);

    SimpleMark& box = PieceAt({3, 4});
    level().StartRoutine(level().swipeControl->UseAngledExploder(&box));
    // No frame has passed since StartRoutine, so the first part of the routine must already have
    // run inside that call.
    EXPECT_EQ(box.extraType, ExtraMarkType::None);
    ExpectSoundBoard();
    EXPECT_EQ(MovesSpent(), 1);
}

TEST_F(SwipeControlTest, ATouchOnAClosingPanelMaySwipeButNotTap) {
    // Moves bought, the player plays on while the offer fades. A tap then is more likely the second half of a double
    // tap on the offer's button, and spends no armed booster; once the offer has gone, a tap does.
    settings.DefaultNumSteps = 1;
    for (const double gap : {0.0, 0.1, 0.3}) {
        for (const bool swipes : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {} s after the button", swipes ? "a swipe" : "a tap", gap));
            Open("f f . f");
            CoinsManager::Add(100);
            BonusManager::Add(BonusType::Paw, 1);
            const int paws = BonusManager::GetBonusCount(BonusType::Paw);
            // Spends the level's single move, which brings up the offer to continue.
            Move(SpareMove);
            Run(fmt::format("until panel ContinuePanel\npress BuyContinuation\nwait {}", gap));
            if (!swipes) {
                // Armed after the purchase and before the touch, so the tap arrives while the
                // panel is still fading.
                BonusManager::SetBonusMode(BonusType::Paw);
            }
            Move(swipes ? "swipe 0 3 0 2" : "tap 0 3");
            Run("wait 0.5\nexpect /panels []");
            EXPECT_EQ(MovesSpent(), swipes ? 2 : 1);
            EXPECT_EQ(BonusManager::GetBonusCount(BonusType::Paw), paws);
            if (!swipes) {
                // The same tap now spends the paw, which shows that the earlier one left it armed.
                Move("tap 0 3");
                EXPECT_EQ(BonusManager::GetBonusCount(BonusType::Paw), paws - 1);
            }
        }
    }
}

TEST_F(SwipeControlTest, TheHintComesToAnIdlePlayerAndGoesWithAnAction) {
    Open("");
    const Prompter& prompter = *level().object().Get<Prompter>();
    Run("wait 4");
    EXPECT_FALSE(prompter.IsTakingAdvice());
    game().Until([&] { return prompter.IsTakingAdvice(); }, "the hint");
    // The swipe takes the hint down, and the spare move's 30 points show that the board still
    // accepts input afterwards.
    Move("swipe 0 0 0 1");
    EXPECT_FALSE(prompter.IsTakingAdvice());
    Move(SpareMove);
    EXPECT_EQ(Score(), 30);
}

} // namespace
} // namespace purrlark
