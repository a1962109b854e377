#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UpdateList.h"

namespace purrlark {

/// Owns every object and drives them. There is one at a time, and it must outlive all use of the scene classes.
/// Services that components use as they are destroyed must outlive it, or be preceded by a call of Clear().
class World {
public:
    World();
    ~World();

    static World& Current() { return *current; }

    /// 1/60 s: physics steps with their timers, Update(), routines, LateUpdate(), then destruction and scene loads.
    /// Components that have woken are started before each of these.
    void Tick();

    /// Advances physics by one step of game time.
    std::function<void()> stepPhysics;

    /// Holds back the wake-ups of all that `build` creates until it has returned.
    void Build(const std::function<void()>& build);

    /// Tell every woken component on an active object.
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    /// Destroys every object, the persistent ones too. Not from inside a tick.
    void Clear();

private:
    friend class Component;
    friend class Object;
    friend class Scenes;

    struct Scene {
        std::string name;
        std::function<void()> build;
    };

    struct LoadRequest {
        int scene;
        LoadMode mode;
        std::shared_ptr<SceneLoad> state;
    };

    void Enlist(Component& component);
    void StartNewcomers();
    void Notify(const std::function<void(Component&)>& callback);

    void DestroyTogether(const std::vector<Object*>& objects);
    void DestroyDoomed();
    void FreeDead();

    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, LoadMode mode, float progress);
    void AdvanceLoad();

    static inline World* current = nullptr;

    Object root{Object::Key{}};
    Scheduler scheduler;
    UpdateList updates{&Component::Update, &Component::wantsUpdate};
    UpdateList lateUpdates{&Component::LateUpdate, &Component::wantsLateUpdate};
    float stepsOwed = 0;

    std::uint64_t componentCount = 0;
    int buildDepth = 0;
    std::vector<Ref<Component>> waitingToWake;
    std::vector<Ref<Component>> waitingToStart;

    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;

    std::deque<Scene> scenes;
    int currentScene = -1;
    std::optional<LoadRequest> loadRequest;
    /// The top-level objects of additive loads, each with its scene's name.
    std::vector<std::pair<std::string, Ref<Object>>> additions;
};

} // namespace purrlark
