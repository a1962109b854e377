/*
 * Plays moves on small sketched boards and compares score, food, specials and the moves the search
 * offers with worked figures. A sketch lists rows from the top, split by slashes; a dot leaves the
 * filler, and a suffix adds a special or, with #, a chain. Positions are row, then column.
 * Settings must be in place before Open builds the level, and figures are read either right after
 * the move or once the board has settled, because a cascade changes them.
 */
#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "lab/BoardView.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

using MatchTest = SketchedLevelTest;

TEST_F(MatchTest, EachShapeScoresFeedsAndEarnsItsSpecial) {
    // Four in a row give 4 x 10 and 20 on top for the special, so 60. Where one special fires
    // another, the row of 9 takes in the u|, whose column adds 8 more pieces: 17 x 10 + 2 x 20 =
    // 210. A chained fish loses its chain but neither scores nor feeds, which leaves 20 points and
    // 2 fish.
    const struct {
        const char* name;
        const char* sketch;
        const char* move;
        int score;
        int fish;
        const char* special;
    } shapes[] = {
        {"three", "f f . f", "swipe 0 3 0 2", 30, 3, ""},
        {"three by two taps", "f f . f", "tap 0 3\ntap 0 2", 30, 3, ""},
        {"three and what hangs on", "f f . f / f", "swipe 0 3 0 2", 40, 4, ""},
        {"four in a row", "f f . f / . . f", "swipe 1 2 0 2", 60, 4, "f|"},
        {"four in a column", "f / f / . f / f", "swipe 2 1 2 0", 60, 4, "f-"},
        {"five", "f f . f f / . . f", "swipe 1 2 0 2", 70, 4, "S@"},
        {"L", "f f . f / . . f / . . f", "swipe 0 3 0 2", 70, 5, "f+"},
        {"T", ". f / f . f / . f / . f", "swipe 0 1 1 1", 70, 5, "f+"},
        {"square", "f f / f . f", "swipe 1 2 1 1", 60, 4, "f*"},
        {"a square beats a four", ". . f / f f . f / . f f", "swipe 0 2 1 2", 80, 6, "f*"},
        {"a column exploder fires", "f| f . f", "swipe 0 3 0 2", 130, 3, ""},
        {"a bomb fires", "f* f . f", "swipe 0 3 0 2", 70, 3, ""},
        {"one special fires another", "f- f . f . . u|", "swipe 0 3 0 2", 210, 3, ""},
        {"a swapped special fires and is replaced", "f f . f / . . f-", "swipe 1 2 0 2", 110, 4, "f|"},
        {"a chain only comes off", "f# f . f", "swipe 0 3 0 2", 20, 2, ""},
        {"boxes beside it are hit", "f f . f / L B", "swipe 0 3 0 2", 40, 3, ""},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Open(shape.sketch);
        Move(shape.move);
        // Read before the board settles, since matches among the refills could add to the figures.
        EXPECT_EQ(Score(), shape.score);
        EXPECT_EQ(FoodEaten(), shape.fish);
        EXPECT_EQ(Specials(), shape.special);
        Run("expect /level/moves 19\nuntil settled");
        EXPECT_EQ(BoardView(level()).FindDamage(), std::nullopt);
    }
}

TEST_F(MatchTest, ACascadeScoresMoreButLeavesNoMultiplierOnSurvivors) {
    settings.usingMarks = {{.type = SimpleMarkType::Cake}}; // Refills that match nothing.
    // The milk drops three rows, into a line with a chained one and above fodder.
    Open("k / . f / f / f k k# / . . F");
    // Both pieces survive the cascade, so references taken before the move still hold after it.
    const SimpleMark& chained = PieceAt({3, 2});
    const SimpleMark& fodder = PieceAt({4, 2});
    Move("swipe 1 1 1 0");
    EXPECT_EQ(Score(), 30);
    game().Until([] { return Score() > 30; }, "the cascade");
    // The two free milks score 12 each in the second pass; the chained one just loses its chain.
    EXPECT_EQ(Score(), 30 + 2 * 12);
    EXPECT_EQ(fodder.packageFulnessCounter, 2);
    EXPECT_EQ(fodder.costInPoints, 10);
    EXPECT_EQ(chained.costInPoints, 10);
}

TEST_F(MatchTest, TheFourthPassOfAMoveDealsACrossExploder) {
    settings.usingMarks = {{.type = SimpleMarkType::Mushroom, .probabilityModifier = 1},
                           {.type = SimpleMarkType::Cake}};
    for (const auto& [passesBefore, specials] : {std::pair(1, ""), {2, "u+"}}) {
        Open("k / . f / f / f k k");
        // The swipe makes two passes, the match and the milk's cascade, so it ends on the third
        // pass with one counted before and on the fourth with two. The count is added, not
        // assigned, because the counter rests at 1.
        Level::ComboCounter += passesBefore;
        Run("swipe 1 1 1 0\nuntil settled");
        EXPECT_EQ(Specials(), specials);
        EXPECT_EQ(Level::ComboCounter, 1);
    }
}

TEST_F(MatchTest, PrefersAWantedLayerWhicheverPatternReachesIt) {
    // The first fish begins a pair that a third can join, and can itself drop in beside the one on the waffle.
    settings.customTypeMarkIndexes = {{.Index = 9, .Type = -static_cast<int>(SimpleMarkType::Waffle)}};
    Open(". f f . f / f . f#");
    // The board also offers 0 4 to 0 3, a match that stays clear of the waffle. One search could
    // avoid it by luck, so the search is repeated.
    for (int search = 0; search < 20; ++search) {
        EXPECT_TRUE(level().GetPreCombination({{SimpleMarkType::Waffle}})->ContainsType(SimpleMarkType::Waffle, true));
    }
}

TEST_F(MatchTest, FindsTheMoveOfEachKind) {
    const struct {
        PreComboType kind;
        const char* sketch;
        Direction direction;
        int length;
    } kinds[] = {
        {PreComboType::PreVoH, "f f . f / . . f", Direction::Up, 4},
        {PreComboType::PrePL, "f f . f f / . . f", Direction::Up, 5},
        {PreComboType::PreVH, "f f . f / . . f / . . f", Direction::Left, 5},
        {PreComboType::PreBomb, "f f / f . f", Direction::Left, 4},
        {PreComboType::WithBox, "f f . f / B", Direction::Left, 4},
        {PreComboType::WithChain, "f# f . f", Direction::Left, 3},
        {PreComboType::WithVH, "f+ f . f", Direction::Left, 3},
    };
    for (const auto& wanted : kinds) {
        SCOPED_TRACE(wanted.sketch);
        Open("");
        // With nothing sketched there is no move of this kind, so the one found next comes from
        // the sketch.
        EXPECT_FALSE(level().GetPreCombination({}, wanted.kind));
        Open(wanted.sketch);
        const auto move = level().GetPreCombination({}, wanted.kind);
        ASSERT_TRUE(move);
        EXPECT_EQ(move->SwapDirection, wanted.direction);
        EXPECT_EQ(move->Length(), wanted.length);
    }
}

TEST_F(MatchTest, KnowsWhatIsAPossibleMove) {
    // Indexes run row by row, nine to a row: the wall stands to the right of row 3, column 2, and
    // the portals join the two ends of row 6.
    settings.wallRightIndexes = {3 * 9 + 2};
    settings.portalLeftIndexes = {6 * 9};
    settings.portalRightIndexes = {6 * 9 + 8};
    // The last two could make a square and a line through the portal, which the search does not look for.
    const std::pair<const char*, bool> boards[] = {
        {"", false},
        {"f . f / . f", true},
        {"f f . f#", false},
        {"f^ f . f", false},
        {". / . / . / f f . f", false},
        {"f*", true},
        {"f*#", false},
        {"S@", true},
        {"S@ B / u#", false},
        {"f# f# u# / f# . f", false},
        {". / . / . / . / . / . / . f f . . . . . f", false},
    };
    for (const auto& [sketch, hasMove] : boards) {
        SCOPED_TRACE(sketch);
        Open(sketch);
        PieceAt({8, 8}).ChangeType(SimpleMarkType::Mushroom, false, false);
        EXPECT_EQ(level().combinationFinder->CheckPreCombinations(*level().markCollection), hasMove);
    }
}

} // namespace
} // namespace purrlark
