#include "data/loading/GameLoading.h"

#include "data/loading/LoadingSteps.h"
#include "engine/storage/Preferences.h"

namespace purrlark {
namespace {

/// The sign-in scene has filled the first half of the bar.
constexpr float BarStart = 0.5f;
constexpr float BarScale = 0.555f;

} // namespace

Routine GameLoading::Load() {
    const bool isFirstStart = Preferences::GetInt("notFirstStart") == 0;
    if (isFirstStart) {
        Preferences::SetInt("notFirstStart", 1);
    }
    const auto load = Scenes::LoadAsync(isFirstStart ? "Ship" : "MainMap");
    load->allowActivation = false;
    co_await ShowLoadProgress(load, loadingSlider, BarStart, BarScale);
    load->allowActivation = true;
}

} // namespace purrlark
