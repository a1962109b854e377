/*
 * Tries out each cat's ability on real levels: the cat is chosen, a board is sketched, the button
 * is charged with points and pressed, and any choice is made by taps. The checks then look at
 * pieces, score, moves spent and whether the charge is gone. A second, parameterized fixture runs
 * each cat over a range of ordinary levels with random taps and looks for a damaged board.
 */
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "engine/core/Enum.h"
#include "features/supercats/SuperCatAbilityButton.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "features/supercats/SuperCatSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/score/ScoreContainer.h"
#include "gameplay/score/StepManager.h"
#include "lab/BoardView.h"
#include "lab/LevelControl.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

using enum SuperCatType;

// Looked up afresh on each call, since every opened level has its own button. A level must be
// open.
SuperCatAbilityButton& AbilityButton() {
    return *Level::level->superCatAbilityManager->abilityButton;
}

// Feeds points straight to the ability, leaving the board and the level's score alone.
void Earn(int points) {
    ScoreContainer score;
    score.scorePoints = points;
    Level::level->superCatAbilityManager->FillAbility(score);
}

void Charge() {
    // Far above a cat's cost. The button stops at the cost, as the first test checks, so the
    // surplus does no harm.
    Earn(100'000);
}

class AbilityTest : public SketchedLevelTest {
protected:
    // The cat is set before the level opens, so that the level starts with that cat's ability.
    void OpenWith(SuperCatType cat, const std::string& sketch = "", Place origin = {}) {
        Run(fmt::format("set currentSuperCat {}", ToIndex(cat)));
        Open(sketch, origin);
    }

    // For cats that need a choice, the press leaves the button active and waiting for taps.
    void Fire(SuperCatType cat, const std::string& sketch = "", Place origin = {}) {
        OpenWith(cat, sketch, origin);
        Charge();
        Run("press Ability");
    }

    static int Count(ExtraMarkType kind) {
        return static_cast<int>(std::ranges::count(*level().markCollection, kind, &SimpleMark::extraType));
    }
};

TEST_F(AbilityTest, MovesFillTheButtonAndASpeedUpLastsUntilItIsReady) {
    OpenWith(Frank);
    level().SetAbilityFillingSpeedMultiplier(3);
    Move(SpareMove);
    EXPECT_EQ(AbilityButton().CurrentPoints(), 3 * Score());
    Run("until settled");
    Charge();
    EXPECT_EQ(AbilityButton().CurrentPoints(), SuperCatSystem::instance->GetCatAbilityCost(Frank));

    // Finishing empties the button. The 25 points then count as 25 and not 75, so the threefold
    // speed has ended, and a press on a part-filled button does nothing.
    AbilityButton().FinishAbility();
    Earn(25);
    EXPECT_EQ(AbilityButton().CurrentPoints(), 25);
    Run("press Ability");
    EXPECT_FALSE(AbilityButton().isActiveNow());
}

TEST_F(AbilityTest, FrankSwapsAnyTwoPiecesForNoMove) {
    // Swapping columns 4 and 2 turns "f f b c f" into "f f f c b", a match of three between pieces
    // that are not neighbours. Later falls may add food, hence at least 3.
    Fire(Frank, "f f b c f");
    Run("tap 0 4\ntap 0 2\nuntil settled");
    EXPECT_GE(FoodEaten(), 3);
    EXPECT_EQ(MovesSpent(), 0);
    EXPECT_EQ(SuperCatAbilityManager::SuperCatUsedCountOnCurrentLevel(), 1);
}

TEST_F(AbilityTest, ASecondPressOrABoosterCancelsTheChoiceAndKeepsTheCharge) {
    Fire(Frank);
    BonusManager::Add(BonusType::Paw, 1);
    Run("tap 0 0\npress Ability");
    EXPECT_FALSE(AbilityButton().isActiveNow());
    // The booster takes over from the waiting ability: the tap at 0 0 spends the paw, while the
    // cat's charge and its use count stay as they were.
    Run("press Ability\ntap 4 4\npress BoosterPaw\ntap 0 0\nuntil settled\nexpect /stock/paws 0");
    EXPECT_TRUE(AbilityButton().IsReady());
    EXPECT_EQ(SuperCatAbilityManager::SuperCatUsedCountOnCurrentLevel(), 0);
}

TEST_F(AbilityTest, HoshiSwapsTwoRowsButNotWithAFixedOne) {
    // The fourth group of the sketch fills row 3, counted from zero, with fixed pieces. Choosing
    // rows 2 and 3 therefore ends the choice without spending the charge.
    Fire(Hoshi, ". / . / . / B= B= B= B= B= B= B= B= B=");
    Run("tap 2 4\ntap 3 4\nuntil settled");
    EXPECT_TRUE(AbilityButton().IsReady());
    EXPECT_FALSE(AbilityButton().isActiveNow());

    // Pieces are compared by address, so the swap has to move the pieces themselves. One from each
    // end shows that whole rows change places, whichever columns are tapped.
    const SimpleMark* first = &PieceAt({5, 0});
    const SimpleMark* last = &PieceAt({4, 8});
    Run("press Ability\ntap 5 3\ntap 4 6");
    // Stops as soon as the charge is spent, since settling could clear or drop the pieces being
    // followed.
    game().Until([] { return !AbilityButton().IsReady(); }, "the swap");
    EXPECT_EQ(&PieceAt({4, 0}), first);
    EXPECT_EQ(&PieceAt({5, 8}), last);
    EXPECT_EQ(MovesSpent(), 0);
}

TEST_F(AbilityTest, WilliamBurstsFourPiecesForAMove) {
    OpenWith(William);
    Charge();
    // The press is itself the move here, so it goes through Move and not Fire. Four pieces at 10
    // points give 40.
    Move("press Ability");
    EXPECT_EQ(Score(), 40);
    EXPECT_EQ(MovesSpent(), 1);
}

TEST_F(AbilityTest, LeoClearsBothDiagonalsForAMove) {
    // Placed at 3 3, the five f pieces lie on the two diagonals that cross at 4 4. On a 9 by 9
    // board those cover 9 + 9 - 1 = 17 cells, hence at least 170 points.
    Fire(Leo, "f b f / c f r / f m f", {3, 3});
    Move("tap 4 4");
    EXPECT_EQ(FoodEaten(), 5);
    EXPECT_GE(Score(), 170);
    EXPECT_EQ(MovesSpent(), 1);
}

TEST_F(AbilityTest, MichaelShufflesForNoMove) {
    OpenWith(Michael);
    const std::string before = BoardView(level()).Draw();
    Charge();
    Run("press Ability\nuntil settled");
    EXPECT_NE(BoardView(level()).Draw(), before);
    EXPECT_EQ(MovesSpent(), 0);
}

TEST_F(AbilityTest, EmmasBoosterCostsNeitherAMoveNorOneFromTheStock) {
    OpenWith(Emma);
    BonusManager::Add(BonusType::All, 1);
    Charge();
    // One of each booster was put in stock, and each count must still be 1 after the ability has
    // used a booster of its own.
    Run("press Ability\nuntil settled\nexpect /stock/paws 1\nexpect /stock/bombs 1\nexpect /stock/purrlarks 1");
    EXPECT_GT(Score(), 0);
    EXPECT_EQ(MovesSpent(), 0);
}

TEST_F(AbilityTest, MileysRobotMakesThreeMoves) {
    Fire(Miley);
    // No tap follows the press, so the three moves spent are the robot's own.
    Run("wait 40");
    EXPECT_EQ(MovesSpent(), 3);
}

TEST_F(AbilityTest, IvanAndHelgaMakeSpecialsOfPlainPiecesOnly) {
    Fire(Ivan);
    EXPECT_EQ(Count(ExtraMarkType::Bomb), 3);

    SuperCatSystem::instance->SetCurrentCatType(Helga);
    // More than the board holds, so every plain piece is changed: 81 cells less Ivan's 3 bombs
    // leaves 78, and the bombs must stay bombs.
    SuperCatSystem::instance->settings.helgaMarksCount = 100;
    Charge();
    Run("press Ability");
    EXPECT_EQ(Count(ExtraMarkType::Bomb), 3);
    EXPECT_EQ(Count(ExtraMarkType::HorizontalExploder) + Count(ExtraMarkType::VerticalExploder), 78);
}

class AwkwardBoardTest : public GameTest, public testing::WithParamInterface<SuperCatType> {
protected:
    /// Taps at random for as long as the ability waits for a choice.
    void FireAndSettle() {
        Charge();
        Run("press Ability");
        const BoardView board(*Level::level);
        // A tap may be refused or be only the first of two, so the tapping goes on until the
        // button stops waiting.
        while (AbilityButton().isActiveNow()) {
            game().Touch(Driver::ToScreen(board.Cells()[dice() % board.Cells().size()].centre));
            Run("until settled");
        }
        Run("until settled");
        EXPECT_EQ(board.FindDamage(), std::nullopt) << board.Draw();
    }

    // Default-seeded and new for each test, so a cat gets the same sequence of taps on every run.
    std::mt19937 dice;
};

TEST_P(AwkwardBoardTest, SettlesAfterTheAbility) {
    Run(fmt::format("progress 2\nset currentSuperCat {}\nuntil scene MainMap", ToIndex(GetParam())));
    for (int index = 23; index <= 30; ++index) {
        SCOPED_TRACE(fmt::format("level {}", index));
        Run(fmt::format("level {}\nuntil settled", index));
        // An ability can finish the level, after which there is nothing left to charge.
        for (int use = 0; use < 4 && !Level::isFinished; ++use) {
            FireAndSettle();
        }
    }
}

// A cat is covered only if listed here; its enumerator's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(EveryCat, AwkwardBoardTest,
                         testing::Values(Frank, William, Michael, Hoshi, Emma, Leo, Miley, Ivan, Helga),
                         [](const auto& cat) { return std::string(EnumName(cat.param)); });

} // namespace
} // namespace purrlark
