#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/Container.h"
#include "data/loading/LoadingSceneHintsSettings.h"
#include "engine/scene/Scenes.h"

namespace purrlark {

class Slider;

/// Drives a scene between the map and a level: it does the chores that would make play stutter, and stays up long
/// enough for its hint to be read.
class LevelLoading : public Component {
public:
    std::optional<LoadingSceneHintsSettings> hintsSettings;
    std::string sceneName;
    Ref<Slider> loadingSlider;

private:
    void Start() override { StartRoutine(Load()); }

    Routine Load();
    static Routine WaitFlag(Container<bool> flag, float seconds);
    void FinishLoading() { loadingOperation->allowActivation = true; }

    std::shared_ptr<SceneLoad> loadingOperation;
};

} // namespace purrlark
