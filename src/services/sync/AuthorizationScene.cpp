/*
 * Runs three routines side by side: one moves the bar, one signs in and then syncs, one waits for
 * the timeout. Either the finished sync or the player's yes leads to LoadNextScene(), and the yes
 * also stops the routines that remain.
 */
#include "services/sync/AuthorizationScene.h"

#include "data/WaitInstructions.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "interface/panels/YesNoPanel.h"
#include "services/backend/GooglePlayServicesSystem.h"
#include "services/sync/AutoSynchronization.h"

namespace purrlark {
namespace {

/// The next scene fills the rest of the bar.
constexpr float OwnShareOfBar = 0.5f;

} // namespace

void AuthorizationScene::Start() {
    StartRoutine(FakeLoading());
    StartRoutine(OfferToGoOn());
    StartRoutine(SignInAndLoad());
}

Routine AuthorizationScene::SignInAndLoad() {
    co_await GooglePlayServicesSystem::instance->AutoAuthenticateWithFirebase();
    co_await AutoSynchronization::instance->AutoSync();
    LoadNextScene();
}

void AuthorizationScene::LoadNextScene() {
    // This ends FakeLoading() too, whose loop runs only while the bar is below this share.
    loadingSlider->SetValue(OwnShareOfBar);
    Scenes::LoadAsync("MainLoading");
}

Routine AuthorizationScene::FakeLoading() {
    constexpr float FirstStep = 0.015f;
    constexpr float Slowing = 0.0003f;
    constexpr float SlowStep = 0.002f;
    // The step shrinks from 0.015 and settles near 0.0018, just under SlowStep. It never gets to
    // zero, so the bar keeps moving until its share is full.
    for (float step = FirstStep; loadingSlider->Value() < OwnShareOfBar; step -= step >= SlowStep ? Slowing : 0) {
        loadingSlider->SetValue(loadingSlider->Value() + step);
        co_await WaitInstructions::WaitOneTwentyOfSecond;
    }
}

Routine AuthorizationScene::OfferToGoOn() {
    co_await RealSeconds(connectionTimeoutInSec);
    timeoutPanel->Initialize();
    timeoutPanel->AddYesListener([self = Ref<AuthorizationScene>(this)] {
        self->LoadNextScene();
        GooglePlayServicesSystem::instance->CancelTrying();
        // Without this SignInAndLoad() could still finish and load the next scene a second time.
        self->StopAllRoutines();
    });
}

} // namespace purrlark
