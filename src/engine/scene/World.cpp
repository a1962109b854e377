/*
 * Drives the one current world. A tick advances time, runs physics, timers, updates and routines
 * in a fixed order, then destroys what is doomed and carries out a pending scene load. New
 * components wait to be woken while a build runs, then to be started, and only then join the
 * update lists. The lists of the dead are emptied last.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace purrlark {

World::World() {
    if (current != nullptr) {
        throw std::logic_error("there is already a world");
    }
    current = this;
    Time::scale = 1;
    Time::delta = 0;
    Time::gameTicks = 0;
    Time::frame = 0;
}

World::~World() {
    // Components may still ask for Current() while they are destroyed, so the pointer is reset
    // afterwards.
    Clear();
    current = nullptr;
}

void World::Tick() {
    const float scale = std::max(Time::scale, 0.0f);
    ++Time::frame;
    Time::gameTicks += scale;
    Time::delta = scale * Time::Step;

    // At scale 0.5 every second tick takes a step, at scale 2 each tick takes two, and at 0 none
    // does, while the updates below still run once per tick.
    for (stepsOwed += scale; stepsOwed >= 1; --stepsOwed) {
        StartNewcomers();
        if (stepPhysics) {
            stepPhysics();
        }
        scheduler.StepTimers();
    }
    StartNewcomers();
    updates.Run();
    StartNewcomers();
    scheduler.ResumeRoutines();
    StartNewcomers();
    lateUpdates.Run();

    DestroyDoomed();
    AdvanceLoad();
    StartNewcomers();
    FreeDead();
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    Guarded(build);
    // Only the outermost of nested builds wakes the components.
    if (--buildDepth > 0) {
        return;
    }
    for (const auto& component : std::exchange(waitingToWake, {})) {
        if (component) {
            component->Refresh();
        }
    }
}

void World::Enlist(Component& component) {
    if (component.isStarted) {
        updates.Add(component);
        lateUpdates.Add(component);
    } else {
        waitingToStart.emplace_back(component);
    }
}

void World::StartNewcomers() {
    // A Start() may bring in further components; the loop starts those in the same call.
    while (!waitingToStart.empty()) {
        for (Component* component : std::exchange(waitingToStart, {})) {
            // The flag is set before Start() runs, so a component queued twice starts once. One
            // that is not live keeps its flag unset.
            if (component != nullptr && component->isLive && !std::exchange(component->isStarted, true)) {
                Guarded([component] { component->Start(); });
                Enlist(*component);
            }
        }
    }
}

void World::NotifyPause(bool isPaused) {
    Notify([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void World::Notify(const std::function<void(Component&)>& callback) {
    auto components = root.CollectComponents(false);
    std::ranges::sort(components, {}, &Component::serial);
    for (Component* component : components) {
        // Tested at each turn, since an earlier callback may have destroyed a component collected
        // above.
        if (component->isAwake && !component->IsDestroyed()) {
            Guarded([&] { callback(*component); });
        }
    }
}

void World::Clear() {
    while (!root.children.empty()) {
        // Takes a copy, because burying the objects changes root.children. The outer loop catches
        // objects created meanwhile.
        DestroyTogether(std::vector(root.children));
    }
    FreeDead();
}

// Everything is disabled before anything is destroyed, so that an OnDisable() still finds its neighbours.
void World::DestroyTogether(const std::vector<Object*>& objects) {
    std::vector<Component*> components;
    for (Object* object : objects) {
        object->isBeingDestroyed = true;
        object->CollectComponents(true, components);
    }
    std::ranges::sort(components, {}, &Component::serial);
    for (Component* component : components) {
        component->SetEnabled(false);
    }
    std::ranges::for_each(components, &Component::Retire);
    std::ranges::for_each(objects, &Object::Bury);
}

void World::DestroyDoomed() {
    // Destruction may doom more, so the lists are swapped out and the loop runs until both stay
    // empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) {
                component->DestroyNow();
            }
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) {
                object->DestroyNow();
            }
        }
    }
}

void World::FreeDead() {
    if (!deadComponents.empty() || !deadObjects.empty()) {
        // Pruning reads the flags of listed components, so it must come while the dead still have
        // their memory.
        updates.Prune();
        lateUpdates.Prune();
        deadComponents.clear();
        deadObjects.clear();
    }
}

std::shared_ptr<SceneLoad> World::RequestLoad(std::string_view name, LoadMode mode, float progress) {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    if (found == scenes.end()) {
        throw std::invalid_argument(fmt::format("there is no scene named \"{}\"", name));
    }
    // Replaces any pending request, whose SceneLoad then makes no more progress.
    loadRequest = {static_cast<int>(found - scenes.begin()), mode, std::make_shared<SceneLoad>(SceneLoad{progress})};
    return loadRequest->state;
}

// Scenes are code and pictures load on first use, so a background load has nothing to do but report ready.
void World::AdvanceLoad() {
    if (!loadRequest) {
        return;
    }
    // LoadAsync() starts at 0, so the first tick only raises it to 0.9 and the second can activate
    // it. Load() starts at 0.9 and activates in the first.
    const float progress = std::exchange(loadRequest->state->progress, SceneLoad::Ready);
    if (progress < SceneLoad::Ready || !loadRequest->state->allowActivation) {
        return;
    }

    // Taken out before the build, so that a load requested by the build itself waits for the next
    // tick.
    const LoadRequest request = *std::exchange(loadRequest, std::nullopt);
    if (request.mode == LoadMode::Single) {
        std::vector<Object*> leaving;
        std::ranges::remove_copy_if(root.children, std::back_inserter(leaving), &Object::isPersistent);
        DestroyTogether(leaving);
        additions.clear();
        currentScene = request.scene;
    }
    // This reference survives a build that registers scenes, since a deque does not move its
    // elements when it grows at the end.
    const Scene& scene = scenes[static_cast<std::size_t>(request.scene)];
    const std::vector<Object*> before = root.children;
    Build(scene.build);
    for (Object* object : root.children) {
        if (request.mode == LoadMode::Additive && !object->isPersistent && std::ranges::count(before, object) == 0) {
            additions.emplace_back(scene.name, object);
        }
    }
    request.state->progress = 1;
    Scenes::OnLoaded.Raise(scene.name, request.mode);
}

} // namespace purrlark
