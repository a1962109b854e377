#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace purrlark {

enum class LoadMode {
    Single,  ///< Replaces everything that is not persistent.
    Additive ///< Joins the current scene, and goes with it.
};

/// A load in the background, shared by whoever asked for it and the world.
struct SceneLoad {
    /// Where the progress of a held load stops.
    static constexpr float Ready = 0.9f;

    float progress = 0;
    bool allowActivation = true;
};

/// A scene is a function that creates its objects. A load takes effect at the end of the tick; the last one wins.
class Scenes {
public:
    /// Scenes are numbered from 0 in the order registered.
    static void Register(std::string name, std::function<void()> build);

    /// Both throw for a name that is not registered.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// Destroys, at the end of the tick, what additive loads of that scene have made.
    static void Unload(std::string_view name);

    /// Empty, and -1, before the first load.
    static const std::string& CurrentName();
    static int CurrentIndex();
    static std::vector<std::string> Names();

    /// Raised with the scene's name, after its wake-ups and before its starts.
    static inline Event<const std::string&, LoadMode> OnLoaded;
};

} // namespace purrlark
