#pragma once

#include "engine/scene/Scenes.h"

namespace purrlark {

/// Changes of scene, for buttons to call.
struct SceneLoadManager {
    static void LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }
    static void LoadSceneStatic(std::string_view sceneName) { LoadScene(sceneName); }
    /// For a scene that was loaded additively.
    static void UnloadScene(std::string_view sceneName) { Scenes::Unload(sceneName); }
};

} // namespace purrlark
