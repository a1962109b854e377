/*
 * Script commands that play a level: each takes its arguments from the script line, finds cells
 * through a BoardView built on the spot, and acts through the Driver's touches and waits.
 * BoardCommands() ties the command names to these functions, while LevelState() reports the open
 * level as JSON. The commands share no state of their own and read the game's current level afresh
 * at each call. A command that cannot be carried out throws CommandFailure. Bot() waits for the
 * board to settle before its first move and after each one.
 */
#include "board/level/Level.h"
#include "board/level/LevelGenerator.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Enum.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "interface/rewards/FlyScript.h"
#include "lab/BoardView.h"
#include "lab/LevelControl.h"
#include "lab/Pupil.h"
#include "lab/Script.h"
#include "lab/State.h"
#include "lab/tour/Tour.h"

namespace purrlark {
namespace {

bool IsFoodFlying() {
    return LevelGenerator::PoolsCatalog->GetInChildren<FlyScript>() != nullptr;
}

// Flying food holds this up only while the level goes on. Once the level has ended, IsSettled()
// alone decides.
void UntilSettled(Driver& driver) {
    driver.Until([] { return IsSettled() && (Level::level->HasEnded() || !IsFoodFlying()); }, "the board to settle");
}

// Takes the row first, then the position, so a caller must not have read past them. It returns a
// copy, which stays good after the BoardView it came from is gone, as the temporary one in Tap()
// soon is.
BoardView::Cell ReadCell(const BoardView& board, Arguments& line) {
    const int row = line.Integer();
    const int col = line.Integer();
    const BoardView::Cell* cell = board.Find(row, col);
    return cell != nullptr ? *cell : throw CommandFailure(fmt::format("row {} has no cell at position {}", row, col));
}

void Tap(Driver& driver, Arguments& line) {
    driver.Touch(Driver::ToScreen(ReadCell(BoardView(CurrentLevel()), line).centre));
}

/// To go through a portal, name the cell at its other end or the position beyond the edge.
void Swipe(Driver& driver, Arguments& line) {
    const BoardView board(CurrentLevel());
    const BoardView::Cell from = ReadCell(board, line);
    const int row = line.Integer();
    const int col = line.Integer();
    const float rowSize = DataManager::instance->rowSize;
    // Rows count downwards while world y grows upwards, hence from.row - row: from row 2 to row 1
    // gives +1, a swipe up. This reckoned way serves when the target is no cell, such as a
    // position beyond the edge.
    Vec2 way = Vec2{static_cast<float>(col - from.col), static_cast<float>(from.row - row)} * rowSize;
    if (const BoardView::Cell* to = board.Find(row, col)) {
        way = to->centre - from.centre;
        // Portal companions lie far apart on the board, but the finger has to leave by the near
        // edge. From position 0 to a companion at position 8 of the same row, the way is 8 cells
        // right, so it becomes one cell left. The limit of 1.5 cells keeps the direct way for
        // pieces that are also side by side.
        const SimpleMark* piece = from.Piece();
        if (piece != nullptr && to->Piece() != nullptr && way.Length() > 1.5f * rowSize &&
            piece->neighbors.isPortalCompanion(to->Piece())) {
            way = -way.Normalized() * rowSize;
        }
    }
    driver.Drag(Driver::ToScreen(from.centre), Driver::ToScreen(from.centre + way));
}

/// To the end, or for so many touches.
void FollowTutorial(Driver& driver, Arguments& line) {
    if (line.IsEmpty()) {
        Follow(driver);
        return;
    }
    // A count of zero or less does nothing. If the tutorial runs out before the count does, the
    // touches already made stand and the command fails.
    for (int left = line.Integer(); left > 0; --left) {
        if (!FollowOnce(driver)) {
            throw CommandFailure("the tutorial asks for nothing");
        }
    }
}

void TourTo(Driver& driver, Arguments& line) {
    // Must be read before IsEmpty() is asked, which then tells whether anything follows the level
    // number.
    const int lastLevel = line.Integer();
    Tour(driver, lastLevel, line.IsEmpty() ? "" : line.Rest());
}

void Bot(Driver& driver, Arguments& line) {
    const int moves = line.Integer();
    Level& level = CurrentLevel();
    UntilSettled(driver);
    // Ends early, without failing, when the level ends before the moves are used up.
    for (int move = 0; move < moves && !level.HasEnded(); ++move) {
        if (IsBeingTaught()) {
            Follow(driver);
        }
        // A try comes to nothing when it picks a piece that the hint is nudging.
        const int spent = StepManager::SpentSteps;
        // Until() calls this before each tick, so it both starts moves and checks for them. If 5
        // steps are spent and a try fails, the count stays 5 and the next settled check tries
        // again. The count is taken after any lesson, so that steps spent in Follow() do not pass
        // for the bot's move.
        const auto hasMoved = [&] {
            if (!level.HasEnded() && StepManager::SpentSteps == spent && IsSettled()) {
                StartBotMove(level);
            }
            return level.HasEnded() || StepManager::SpentSteps != spent;
        };
        driver.Until(hasMoved, "the bot to move");
        UntilSettled(driver);
    }
}

// Completed orders are left out, so the list is empty once the last is done. The type is read from
// an order's first entry.
Json OrdersState(const Bar& bar) {
    Json orders = Json::array();
    for (const auto& order : bar.Orders()) {
        if (!order->isCompleted()) {
            orders.push_back({{"type", EnumName((*order)[0].Type)}, {"left", order->GetFirstValue()}});
        }
    }
    return orders;
}

// Empty cells give no entry, so a piece is known by its row and col, not by its index in the list.
Json PiecesState(const Level& level) {
    Json pieces = Json::array();
    const BoardView board(level);
    for (const BoardView::Cell& cell : board.Cells()) {
        if (const SimpleMark* piece = cell.Piece()) {
            pieces.push_back({{"row", cell.row},
                              {"col", cell.col},
                              {"type", EnumName(piece->type)},
                              {"extra", EnumName(piece->extraType)},
                              {"sub", EnumName(piece->subType())},
                              {"lives", piece->lifes},
                              {"chained", piece->isChained},
                              {"iced", piece->isBreakable},
                              {"bubbled", piece->isBubbled}});
        }
    }
    return pieces;
}

} // namespace

Commands BoardCommands() {
    return {
        {"until settled", [](Driver& driver, Arguments&) { UntilSettled(driver); }},
        {"level", [](Driver& driver, Arguments& line) { OpenLevel(driver, line.Integer()); }},
        {"lesson", [](Driver& driver, Arguments& line) { OpenLevel(driver, line.Integer(), Lesson::Run); }},
        {"follow", FollowTutorial},
        {"tour", TourTo},
        {"swipe", Swipe},
        {"tap", Tap},
        {"bot", Bot},
        {"board", [](Driver&, Arguments&) { fmt::print(stderr, "{}", BoardView(CurrentLevel()).Draw()); }},
    };
}

// JSON null when no level is open. "won" can be true only once the level is finished, even if the
// orders are completed earlier.
Json LevelState() {
    const Level* level = Level::level;
    if (level == nullptr) {
        return nullptr;
    }
    // Held as Json so that both arms of the conditionals below have one type. With 30 left in time
    // mode, "seconds" is 30 and "moves" is null; otherwise it is the other way round.
    const Json left = StepManager::StepsOrSecondsLeft();
    return {{"index", SerializeManager::levelIndex()},
            {"playable", level->swipeControl->isPlayable},
            {"selected", level->swipeControl->isTapPlayMode()},
            {"finished", Level::isFinished},
            {"won", Level::isFinished && level->bar->isCompleted()},
            {"score", level->scoreManager->GetScoreCount()},
            {"moves", StepManager::TimeMode() ? Json() : left},
            {"seconds", StepManager::TimeMode() ? left : Json()},
            {"orders", OrdersState(*level->bar)},
            {"pieces", PiecesState(*level)}};
}

} // namespace purrlark
