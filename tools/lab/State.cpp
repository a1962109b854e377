/*
 * Gathers the state of the running game into one JSON object, asking each system afresh and
 * keeping nothing. The state commands print it and look into it by JSON pointer, such as
 * /stock/lives, so its keys are part of what scripts rely on.
 */
#include "lab/State.h"

#include "data/types/BonusType.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/sound/SoundSystem.h"
#include "lab/ScreenReader.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

Json TutorialState() {
    const InteractiveTutorialSystem* tutorial = InteractiveTutorialSystem::instance;
    // Gives null without a tutorial, so the key is there either way; the sequence is read only
    // while a tutorial runs.
    return tutorial != nullptr && tutorial->isTutorialNow() ? Json(tutorial->CurrentSequence()->name) : Json();
}

} // namespace

Json StockState() {
    return {{"goldfish", CoinsManager::CoinsCount()},
            {"lives", LifeController::LifesCount()},
            {"infiniteLives", LifeController::InfiniteMode()},
            {"bombs", BonusManager::GetBonusCount(BonusType::Bomb)},
            {"purrlarks", BonusManager::GetBonusCount(BonusType::Purrlark)},
            {"paws", BonusManager::GetBonusCount(BonusType::Paw)}};
}

Json GameState() {
    // Without a sound system the music counts as None, and the rest of the state can still be
    // read.
    const Music music = SoundSystem::instance ? SoundSystem::instance->playingMusic : Music::None;
    return {{"scene", Scenes::CurrentName()}, {"frame", Time::Frame()},      {"errors", Log::ErrorCount()},
            {"music", EnumName(music)},       {"panels", OpenPanels()},      {"buttons", PressableButtons()},
            {"texts", VisibleTexts()},        {"clipped", ClippedTexts()},   {"stock", StockState()},
            {"paused", Time::scale == 0},     {"tutorial", TutorialState()}, {"level", LevelState()}};
}

} // namespace purrlark
