/*
 * Loads the next scene in the background while the story plays, but keeps it from activating until
 * Skip() is called, at the latest when animationLength has passed.
 */
#include "interface/story/StartComics.h"

#include "engine/scene/Scenes.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {

void StartComics::Start() {
    SoundSystem::instance->PlayMusic(Music::MainMap, true);
    loadingOperation = Scenes::LoadAsync("MainLoading");
    loadingOperation->allowActivation = false;
    After(animationLength, [this] { Skip(); });
}

void StartComics::ShowButtonIfSceneIsReady() {
    // A tap before the load is ready has no effect.
    if (loadingOperation && loadingOperation->progress >= SceneLoad::Ready) {
        StartRoutine(OfferSkip());
    }
}

Routine StartComics::OfferSkip() {
    skipButton->SetActive(true);
    // Hidden while the skip button is up, so that further taps can't start a second cooldown
    // beside this one.
    hiddenButton->SetActive(false);
    co_await Seconds(skipButtonCooldownLength);
    skipButton->SetActive(false);
    hiddenButton->SetActive(true);
}

void StartComics::Skip() {
    loadingOperation->allowActivation = true;
}

} // namespace purrlark
