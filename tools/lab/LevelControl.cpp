#include "lab/LevelControl.h"

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/scene/Scenes.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/bot/AutoPlayer.h"
#include "gameplay/input/SwipeControl.h"
#include "lab/Driver.h"

namespace purrlark {

Level& OpenLevel(Driver& driver, int index) {
    driver.Launch();
    // What is being left may have been paused or sped up.
    DebugControlled::SetTimeScale();
    const bool isBonus = index >= ProgressFile::FirstBonusLevel;
    const bool isFinal = index == ProgressFile::MainLevelCount ||
                         index == ProgressFile::FirstBonusLevel + ProgressFile::BonusLevelCount - 1;
    SerializeManager::SetLevelIndex(index, isFinal ? std::vector<int>() : std::vector{index + 1}, isFinal, isBonus);

    const auto load = Scenes::LoadAsync("Level");
    driver.Until([&load] { return load->progress >= 1 || load.use_count() == 1; }, "the level's scene");
    if (!Level::level) {
        throw CommandFailure(fmt::format("level {} could not be built", index));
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
    bot.StartRoutine(bot.PlayStep());
    bot.isThorough = false;
}

} // namespace purrlark
