/*
 * Gives static access to the current World, which holds the scene list, the pending load and the
 * objects of additive loads. Loads are only requested here; the world carries them out later, in
 * its tick.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace purrlark {

void Scenes::Register(std::string name, std::function<void()> build) {
    World::Current().scenes.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    World::Current().RequestLoad(name, mode, SceneLoad::Ready);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return World::Current().RequestLoad(name, LoadMode::Single, 0);
}

void Scenes::Unload(std::string_view name) {
    for (const auto& [scene, object] : World::Current().additions) {
        // Entries whose object has gone are skipped; they stay listed until a single load clears
        // the list.
        if (object && scene == name) {
            object->Destroy();
        }
    }
}

const std::string& Scenes::CurrentName() {
    // Static, because the result is a reference.
    static const std::string none;
    return CurrentIndex() < 0 ? none : World::Current().scenes[static_cast<std::size_t>(CurrentIndex())].name;
}

int Scenes::CurrentIndex() {
    return World::Current().currentScene;
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const auto& scene : World::Current().scenes) {
        names.push_back(scene.name);
    }
    return names;
}

} // namespace purrlark
