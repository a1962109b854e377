/*
 * Checks how the board fills up again after pieces are removed, around holes, fixed pieces,
 * fodder, bubbles and moving platforms. Deal lays a random board on the edited settings, while
 * Open lays a sketched one. Most tests then remove pieces with Hit, which waits for rest and has
 * the board examined for damage and for the exact number of empty cells.
 */
#include "board/level/Level.h"
#include "board/level/LevelGenerator.h"
#include "board/marks/MarkCollection.h"
#include "engine/core/Time.h"
#include "lab/BoardView.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

class RefillTest : public SketchedLevelTest {
protected:
    /// A random deal on `settings`, which may have holes.
    void Deal() {
        // Replaces whatever settings were read for the level. They are copied when the level is
        // generated, so a change to the fixture's settings counts from the next Deal on.
        LevelGenerator::adjustSettings = [this](LevelSettings& read) { read = settings; };
        Run("level 1\nuntil settled");
    }

    void ExpectSettledWithGaps(int gaps) {
        Run("until settled");
        const BoardView board(level());
        // Rest alone proves little, as pieces could have stopped in the wrong places; the drawing
        // is printed to show where.
        EXPECT_EQ(board.FindDamage(), std::nullopt) << board.Draw();
        EXPECT_EQ(std::ranges::count(board.Cells(), nullptr, &BoardView::Cell::Piece), gaps) << board.Draw();
    }

    void Hit(Place place, int gapsLeft) {
        Boost(BonusType::Paw, place);
        ExpectSettledWithGaps(gapsLeft);
    }
};

TEST_F(RefillTest, EveryCellOfAnAwkwardBoardRefills) {
    const struct {
        const char* name;
        std::vector<int> holes;
        std::vector<int> spawnCells;
    } boards[] = {
        {"two slides compete for the cell under a hole", {22}, {}},
        {"one slide feeds the next", {0, 1, 2, 9, 10, 18, 49}, {}},
        {"pieces enter under a wide hole", {30, 31, 32}, {37}},
    };
    settings.rowsCount.resize(7);
    for (const auto& board : boards) {
        SCOPED_TRACE(board.name);
        // Holes are numbered row by row, nine to a row: 22 is row 2, column 4.
        settings.exceptCellIndexes = board.holes;
        settings.spawnPointCellIndexes = board.spawnCells;
        Deal();
        for (const Place place : {Place{6, 4}, {6, 0}, {4, 4}, {5, 3}}) {
            Hit(place, 0);
        }
        // Emptying the entire board is the hardest case, since each cell then has to be reached
        // from where pieces enter.
        level().StartRoutine(level().DeleteAllMarks());
        ExpectSettledWithGaps(0);
    }
}

TEST_F(RefillTest, AGapThatIsShutInStaysEmptyUntilAFixedPieceIsFreed) {
    for (const Place freed : {Place{7, 2}, {7, 1}}) {
        Open("f#= u#= f#=", {7, 1});
        // Cell {8, 1} can still be filled from {7, 0}. Cell {8, 2} has a fixed piece straight
        // above and at both upper corners, so it stays empty until one of them is freed.
        Hit({8, 1}, 0);
        Hit({8, 2}, 1);
        EXPECT_EQ(level().markCollection->Count(), 80);
        Hit(freed, 0);
    }
}

TEST_F(RefillTest, APieceSentToOneSideOfAHoleReturnsWhenTheOtherSideSlides) {
    settings.exceptCellIndexes = {4};
    Deal();
    for (int row = 1; row < 9; ++row) {
        // The hole is at the top of column 4, so what is missing below it has to come from the
        // columns on either side.
        Hit({row, 4}, 0);
    }
}

TEST_F(RefillTest, FodderClosesItsColumnEvenWhileAPieceEntersBehindIt) {
    Open("F", {2, 1});
    const Vec2 fodder = PieceAt({2, 1}).Position();
    // Opens the cell under the fodder, so that only the fodder itself can close the way down.
    PieceAt({3, 1}).GoToTempPlace();
    // Older than the fodder, so a probe finds it first.
    PieceAt({0, 5}).SetPosition(fodder);
    EXPECT_FALSE(SimpleMark::RecursiveFindFreePlace(fodder, false));
}

TEST_F(RefillTest, ABubbleDoesNotRiseIntoAHole) {
    settings.exceptCellIndexes = {4};
    settings.customTypeMarkIndexes = {{.Index = 12, .isBubbled = true}};
    Deal();
    Hit({8, 4}, 0);
    // The cell above this one is the hole, so the bubble has to stay here.
    EXPECT_TRUE(PieceAt({1, 4}).isBubbled);
}

TEST_F(RefillTest, AFixedPieceThatIsSwappedIsFixedWhereItArrives) {
    Open("f f u= f", {4, 0});
    const SimpleMark& fixed = PieceAt({4, 2});
    // The fish completes the match in columns 0 to 2, and the fixed piece takes its place in
    // column 3. The hit below that place shows that it no longer falls.
    Move("swipe 4 3 4 2");
    ExpectSettledWithGaps(0);
    Hit({5, 3}, 0);
    EXPECT_EQ(&PieceAt({4, 3}), &fixed);
}

TEST_F(RefillTest, APauseDoesNotEndASwapBetweenCells) {
    Open("");
    SimpleMark& piece = PieceAt({0, 3});
    level().StopPhysics();
    const RoutineHandle swap = piece.StartRoutine(piece.SmoothSwap(Direction::Left, 6));
    Time::scale = 0;
    Run("wait 0.5");
    // With the time scale at 0 the swap has to stand still without ending; it finishes only once
    // time runs again.
    EXPECT_TRUE(swap.IsRunning());
    Time::scale = 1;
    Run("wait 0.5");
    EXPECT_EQ(&PieceAt({0, 2}), &piece);
    EXPECT_EQ(BoardView(level()).FindDamage(), std::nullopt);
}

TEST_F(RefillTest, PlatformsCarryTheirPiecesRoundARingAndThroughAPortal) {
    // Cells 0, 1, 10 and 9 form a ring of two by two that turns clockwise. Cells 27 to 29 move
    // left, and the piece that leaves at 27 comes out of the portal at 29.
    settings.platformRightCornerIndexes = {0};
    settings.platformDownCornerIndexes = {1};
    settings.platformLeftCornerIndexes = {10};
    settings.platformUpCornerIndexes = {9};
    settings.platformLeftIndexes = {27, 28, 29};
    settings.portalLeftIndexes = {27};
    settings.portalRightIndexes = {29};
    Open("f u / k f / . / u k f");
    const std::pair<Place, Place> rides[] = {{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {1, 0}},
                                             {{1, 0}, {0, 0}}, {{3, 0}, {3, 2}}, {{3, 1}, {3, 0}}};
    std::vector<std::pair<const SimpleMark*, Place>> arrivals;
    for (const auto& [from, to] : rides) {
        // The pieces are noted before the hit, because afterwards PieceAt answers for the new
        // positions.
        arrivals.emplace_back(&PieceAt(from), to);
    }
    Hit({0, 8}, 0);
    for (const auto& [piece, place] : arrivals) {
        EXPECT_EQ(&PieceAt(place), piece) << place.row << ", " << place.col;
    }
}

} // namespace
} // namespace purrlark
