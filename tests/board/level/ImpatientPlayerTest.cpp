/*
 * Throws random input at the first thirty levels and checks that the board stays sound. Each round
 * Meddle picks a cell and an action, then lets a random number of ticks pass, so the next action
 * often lands in the middle of a move. The step count is checked after each action, the board
 * itself only once it has settled, and at the end each level must still come to rest.
 */
#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/StepManager.h"
#include "lab/BoardView.h"
#include "lab/LevelControl.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

/// Does what the bot never does: touches a board that is still moving, uses boosters and abilities, changes the speed.
class ImpatientPlayerTest : public GameTest {
protected:
    void Meddle(Level& level, const BoardView& board) {
        const auto& cell = board.Cells().at(dice.Range(0, static_cast<int>(board.Cells().size())));
        const Vec2 point = Driver::ToScreen(cell.centre);
        // The upper bound is exclusive, so 5, 6 and 7 fall to the default and a drag comes up
        // three times in eight.
        switch (dice.Range(0, 8)) {
        case 0: game().Touch(point); break;
        case 1:
            if (level.swipeControl->isPlayable) {
                level.swipeControl->SetBonusMode(static_cast<BonusType>(dice.Range(0, 3)));
                game().Touch(point);
            }
            break;
        case 2:
            if (level.swipeControl->isPlayable && cell.Piece() != nullptr) {
                UseAbility(level, *cell.Piece());
            }
            break;
        case 3:
            if (IsSettled()) {
                StartBotMove(level);
            }
            break;
        // From 0 to 3; at 0 game time stands still while input goes on.
        case 4: Time::scale = static_cast<float>(dice.Range(0, 4)); break;
        default: game().Drag(point, point + UnitVector(90.0f * static_cast<float>(dice.Range(0, 4))) * 110);
        }
        // May be no ticks at all, so that two actions can fall on the same moment.
        game().Tick(dice.Range(0, 40));
    }

    // Starts the ability's routine directly, with no button or target choice, so it can overlap
    // others still running.
    void UseAbility(Level& level, SimpleMark& piece) {
        SwipeControl& control = *level.swipeControl;
        switch (dice.Range(0, 5)) {
        case 0: level.StartRoutine(level.SwitchRows(&piece, Direction::Down, {})); break;
        case 1: level.StartRoutine(level.SwitchMarks(&piece, level.markCollection->GetRandomMark(), {})); break;
        case 2: level.StartRoutine(control.UseAngledExploder(&piece)); break;
        case 3: level.StartRoutine(level.FridgeRetypingCoroutine(false)); break;
        default: level.StartRoutine(control.WilliamExplodeMarks(level.markCollection->GetRandomMarksWhich(6, {})));
        }
    }

    RandomSource dice;
};

TEST_F(ImpatientPlayerTest, CannotBreakOrLockABoard) {
    for (int index = 1; index <= 30; ++index) {
        Level& level = OpenLevel(game(), index);
        const BoardView board(level);
        // A level that ends early takes no more actions.
        for (int action = 0; action < 60 && !Level::isFinished; ++action) {
            Meddle(level, board);
            ASSERT_GE(StepManager::numSteps, 0) << "level " << index;
            // Pieces in motion can leave gaps or matches for a while, so these checks wait for
            // rest.
            if (IsSettled()) {
                ASSERT_EQ(board.FindDamage(), std::nullopt) << "level " << index << '\n' << board.Draw();
                ASSERT_FALSE(level.CheckCombinations()) << "level " << index << '\n' << board.Draw();
            }
        }
        // The last action may have left the scale at 0, and the level could then not settle. It
        // also keeps the change from reaching the next level.
        Time::scale = 1;
        game().Until(IsSettled, fmt::format("level {} to settle", index));
    }
}

} // namespace
} // namespace purrlark
