/*
 * Opens levels and makes single moves in them, working on the game's own static objects. OpenLevel
 * records the choice of level, starts loading the scene and ticks the driver until that is over.
 * IsSettled tells when the board is ready for the next move, which the bot then makes either by
 * its own routine or by a finger through the driver. Both ways raise the bot's isThorough flag
 * just for the call that needs it.
 */
#include "lab/LevelControl.h"

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/bot/AutoPlayer.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/StepManager.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySelecter.h"
#include "lab/BoardView.h"
#include "lab/Driver.h"

namespace purrlark {
namespace {

/// Goes to the level's city and says what a victory opens. A level that is on no map is played where the player is.
void Choose(int index) {
    for (const City city : EnumValues<City>()) {
        const auto spots = CityLayout::Load(city).levels;
        if (std::ranges::count(spots, index, &CityLayout::LevelSpot::index) > 0) {
            // The last spot in the layout is the final one, whatever its number. The count above
            // has shown that the list is not empty.
            const bool isFinal = index == spots.back().index;
            // The final level of Berlin, or of a city after it in the enum, opens nothing. Any
            // other level on a map opens the next number, so 12 opens 13, and the final level of
            // an earlier city does the same.
            const bool endsRoad = isFinal && city >= City::Berlin;
            CitySelecter::instance->SetCurrentCity(city);
            SerializeManager::SetLevelIndex(index, endsRoad ? std::vector<int>() : std::vector{index + 1}, isFinal,
                                            city == City::BonusCity);
            return;
        }
    }
    // Opens nothing, counts as neither final nor bonus, and leaves the current city alone.
    SerializeManager::SetLevelIndex(index, {}, false, false);
}

} // namespace

Level& OpenLevel(Driver& driver, int index, Lesson lesson) {
    driver.Launch();
    // What is being left may have been paused or sped up.
    DebugControlled::SetTimeScale();
    // Comes before the load, so that the choice is in place when the scene is built.
    Choose(index);

    const auto load = Scenes::LoadAsync("Level");
    // A use count of one means that nobody else holds the load any more, so its progress would not
    // move again. Either way the waiting is over, and Level::level tells whether a level came of
    // it.
    driver.Until([&load] { return load->progress >= 1 || load.use_count() == 1; }, "the level's scene");
    if (!Level::level) {
        throw CommandFailure(fmt::format("level {} could not be built", index));
    }
    if (lesson == Lesson::Skip) {
        InteractiveTutorialSystem::instance->AbandonTutorial();
    }
    return *Level::level;
}

Level& CurrentLevel() {
    return Level::level ? *Level::level : throw CommandFailure("no level is being played");
}

bool IsSettled() {
    const Level* level = Level::level;
    if (level == nullptr) {
        return false;
    }
    return level->HasEnded() || (level->swipeControl->isPlayable && !level->swipeControl->IsBusy() &&
                                 !level->IsChecking() && !level->markCollection->hasMovingMarks() &&
                                 !level->bar->isAwaitingFlyingMeals() && !level->bar->HasFlyingTimers());
}

void StartBotMove(Level& level) {
    AutoPlayer& bot = *level.autoPlayer;
    // Only for this move: a super cat's moves stay the game's own.
    bot.isThorough = true;
    // The flag is up only for what runs inside this call; whatever the routine does in later ticks
    // finds it lowered.
    bot.StartRoutine(bot.PlayStep());
    bot.isThorough = false;
}

void TouchBotMove(Driver& driver) {
    const Level& level = CurrentLevel();
    AutoPlayer& bot = *level.autoPlayer;
    bot.isThorough = true;
    const auto move = bot.ChooseMove();
    bot.isThorough = false;
    // Finding no move is not a failure: the board is left untouched.
    if (!move) {
        return;
    }
    const Vec2 from = move->mark->Position();
    const int spent = StepManager::SpentSteps;
    // A move without a direction is a tap on the piece; any other is a drag from the piece along
    // its direction.
    if (move->direction == Direction::None) {
        driver.Touch(Driver::ToScreen(from));
    } else {
        driver.Drag(Driver::ToScreen(from), Driver::ToScreen(from + DirectionMethods::ToVector(move->direction)));
    }
    driver.Until([&level] { return !level.swipeControl->IsBusy(); }, "the move to be made");
    // An unchanged step count is the sign of a refusal. A level that the move has finished is
    // exempt.
    if (StepManager::SpentSteps == spent && !Level::isFinished) {
        const BoardView board(level);
        const auto cell = std::ranges::find(board.Cells(), move->mark, &BoardView::Cell::Piece);
        throw CommandFailure(fmt::format("the board refused the move {} from row {}, position {}\n{}",
                                         EnumName(move->direction), cell->row, cell->col, board.Draw()));
    }
}

} // namespace purrlark
