/*
 * Plays whole levels through PlayLevels and checks the outcome of each Playthrough, then checks
 * the damage finder of BoardView and the parser of level lists. The fixture gathers the batches
 * that PlayLevels hands to its callback into one list, ordered by level and then by run.
 */
#include "lab/play/Play.h"

#include <gtest/gtest.h>

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "gameplay/input/SwipeControl.h"
#include "lab/BoardView.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

class PlayTest : public SketchedLevelTest {
protected:
    std::vector<Playthrough> Play(const PlayOptions& games) {
        std::vector<Playthrough> all;
        PlayLevels(options, games, [&](const auto& runs) { all.insert(all.end(), runs.begin(), runs.end()); });
        return all;
    }
};

TEST_F(PlayTest, NoTrialLevelGetsStuckOrBreaks) {
    const auto runs = Play({.levels = ParseLevelList("1-30"), .runs = 4, .jobs = 2});
    // Thirty levels with 4 runs each.
    ASSERT_EQ(runs.size(), 120u);
    for (const Playthrough& run : runs) {
        EXPECT_FALSE(run.HasFault()) << "level " << run.level << ", seed " << run.seed;
    }
    EXPECT_GT(std::ranges::count_if(runs, &Playthrough::won), 60);
}

TEST_F(PlayTest, AGameDependsOnlyOnItsLevelAndSeed) {
    const auto together = Play({.levels = {1, 28}, .runs = 3, .jobs = 3});
    // Entries 0 to 2 belong to level 1 and 3 to 5 to level 28, so these are two seeds of the same
    // level. If they did not differ, the comparison below would prove nothing.
    EXPECT_NE(together[4].frames, together[5].frames);
    options.seed = together[5].seed;
    options.dataDir.clear();
    const auto alone = Play({.levels = {28}});
    EXPECT_EQ(alone[0].frames, together[5].frames);
    EXPECT_EQ(alone[0].score, together[5].score);
}

TEST_F(PlayTest, ALimitReplacesTheLevelsMovesOrSeconds) {
    const auto runs = Play({.levels = {1, 18}, .rules = {.limit = 2}});
    EXPECT_FALSE(runs[0].won);
    EXPECT_EQ(runs[0].movesUsed, 2);
    EXPECT_FALSE(runs[1].won);
    // Level 18 is played against the clock. Coffee can add seconds to the limit of 2, so the bound
    // allows for what was gained.
    EXPECT_LT(runs[1].secondsUsed, 10 + runs[1].gotFromCoffee);
}

TEST_F(PlayTest, NoticesAStuckGameAndABrokenBoard) {
    // Makes each new level unplayable as soon as its board comes to rest, which leaves the player
    // without a move.
    Level::OnLevelCreated.Add(nullptr, [] { Level::level->OnStableState.Add(nullptr, [] { level().OffPlayable(); }); });
    EXPECT_TRUE(Play({.levels = {1}}).front().stuck);
    // Without this the level opened below would be switched off too.
    Level::OnLevelCreated.Clear();

    Open("");
    const BoardView board(level());
    SimpleMark& piece = PieceAt({0, 0});
    // A hundredth of a unit off its place already counts as damage.
    piece.SetPosition(piece.Position() + Vec2{0.01f, 0});
    EXPECT_TRUE(board.FindDamage());
    piece.SetPosition(board.Find(0, 1)->centre);
    EXPECT_TRUE(board.FindDamage());
}

TEST(LevelListTest, ReadsRangesAndRefusesNonsense) {
    EXPECT_EQ(ParseLevelList("2-4,1001"), (std::vector{2, 3, 4, 1001}));
    for (const char* text : {"", "1,", "4-2", "-1", "1-2-3", "a", "1-99999999999"}) {
        EXPECT_THROW(ParseLevelList(text), UsageError) << text;
    }
}

} // namespace
} // namespace purrlark
