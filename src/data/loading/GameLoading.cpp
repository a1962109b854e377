#include "data/loading/GameLoading.h"

#include "data/Configurations.h"
#include "data/loading/LoadingSteps.h"
#include "data/progress/ProgressFile.h"
#include "engine/storage/Preferences.h"

namespace purrlark {
namespace {

/// The sign-in scene has filled the first half of the bar.
constexpr float BarStart = 0.5f;
constexpr float BarScale = 0.555f;

constexpr std::string_view StageKey = "notFirstStart";
constexpr int NeverStarted = 0;
constexpr int IntroStarted = 1;
constexpr int MapVisited = 2;

/// A damaged preferences file may have lost the stage, but not the results in the progress file: a player who has
/// played a level has seen the intro and the map.
int StartStage() {
    const int stage = Preferences::GetInt(StageKey);
    if (stage == NeverStarted && !Configurations::GetProgressFile().levelsHistory.empty()) {
        Preferences::SetInt(StageKey, MapVisited);
        return MapVisited;
    }
    return stage;
}

} // namespace

Routine GameLoading::Load() {
    const bool isFirstStart = StartStage() == NeverStarted;
    if (isFirstStart) {
        Preferences::SetInt(StageKey, IntroStarted);
    }
    const auto load = Scenes::LoadAsync(isFirstStart ? "Ship" : "MainMap");
    load->allowActivation = false;
    co_await ShowLoadProgress(load, loadingSlider, BarStart, BarScale);
    load->allowActivation = true;
}

} // namespace purrlark
