/*
 * Runs a loading scene as one routine: a pause, the chores, a held load followed on the bar, then
 * activation. A second routine counts the minimum time beside it and reports through a shared
 * flag, so the next scene opens once both are done.
 */
#include "data/loading/LevelLoading.h"

#include "data/loading/LoadingSteps.h"
#include "engine/render/Screen.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

constexpr RealSeconds OpeningPause{0.3f};
/// The first quarter of the bar stands for the chores.
constexpr float BarStart = 0.25f;
constexpr float BarScale = 0.833f;

} // namespace

Routine LevelLoading::Load() {
    co_await OpeningPause;

    const float minimumTime = hintsSettings ? hintsSettings->minimumLoadingTimeInSeconds : 0;
    // With no minimum the flag starts true, since no WaitFlag runs to set it and the loop below
    // would never end.
    const Container<bool> isMinimumTimeOver(minimumTime <= 0);
    if (minimumTime > 0) {
        StartRoutine(WaitFlag(isMinimumTimeOver, minimumTime));
    }

    FirebaseSystem::instance->SendEvents();
    ProgressSystem::ResetTime();
    Screen::ReleaseUnusedTextures();
    Screen::RepackTextures();

    loadingOperation = Scenes::LoadAsync(sceneName);
    loadingOperation->allowActivation = false;
    co_await ShowLoadProgress(loadingOperation, loadingSlider, BarStart, BarScale);
    while (!isMinimumTimeOver.Value()) {
        co_await NextFrame();
    }
    FinishLoading();
}

Routine LevelLoading::WaitFlag(Container<bool> flag, float seconds) {
    co_await RealSeconds(seconds);
    flag.Value() = true;
}

} // namespace purrlark
