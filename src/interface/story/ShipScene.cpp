/*
 * Runs two routines side by side: one plays the opening track and then a looping track with
 * ambience, the other waits, shows a tutorial and, once its callback comes, leaves for the next
 * scene.
 */
#include "interface/story/ShipScene.h"

#include "engine/scene/Scenes.h"
#include "features/tutor/TutorCatSystem.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

constexpr float FanfareSeconds = 6;
constexpr int GreetingIndex = 36;

} // namespace

void ShipScene::Start() {
    StartRoutine(PlayMusic());
    StartRoutine(Greet());
}

Routine ShipScene::PlayMusic() {
    SoundSystem::instance->PlayMusic(Music::FirstTutorial, false);
    co_await Seconds(FanfareSeconds);
    // The last argument skips the fade, so the loop cuts in at once.
    SoundSystem::instance->PlayMusic(Music::Ship, Music::ShipAmbi, true, false);
}

Routine ShipScene::Greet() {
    co_await Seconds(delayForTutorialInSeconds);
    // The callback holds a Ref and checks it, as this component may be gone by the time it runs.
    TutorCatSystem::instance->ShowTutorialByIndex(GreetingIndex, [self = Ref<ShipScene>(this)] {
        if (self) {
            self->AutoLoadScene();
        }
    });
}

Routine ShipScene::Leave() {
    co_await Seconds(delayAfterTutorial);
    SoundSystem::instance->FadeOutMusic(Music::ShipAmbi);
    Scenes::Load("MainLoading");
}

} // namespace purrlark
