#include "lab/State.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "interface/sound/SoundSystem.h"
#include "lab/ScreenReader.h"

namespace purrlark {

Json GameState() {
    const Music music = SoundSystem::instance ? SoundSystem::instance->playingMusic : Music::None;
    return {{"scene", Scenes::CurrentName()}, {"frame", Time::Frame()},    {"errors", Log::ErrorCount()},
            {"music", EnumName(music)},       {"panels", OpenPanels()},    {"buttons", PressableButtons()},
            {"texts", VisibleTexts()},        {"clipped", ClippedTexts()}, {"level", LevelState()}};
}

} // namespace purrlark
