#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"

namespace purrlark {

class Slider;

/// Follows a held load on the bar, at `start` plus `scale` times its progress, until it is ready to be activated.
Routine ShowLoadProgress(std::shared_ptr<SceneLoad> load, Ref<Slider> bar, float start, float scale);

} // namespace purrlark
