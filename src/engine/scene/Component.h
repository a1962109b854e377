#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace purrlark {

class Object;
class Visual;

/// Behaviour attached to an object, which owns it. Made by Object::Add(); object() is not usable in the constructor.
///
/// Its life: Wake() when the object is first active, OnEnable(), Start() before its first Update(), OnDisable(),
/// OnDestroy(). In a scene or template all wake-ups wait until the whole of it is built, and run in the order added.
class Component : public Entity {
public:
    ~Component() override = default;

    Object& object() const { return *owner; }

    /// Disabling stops the per-frame calls; routines and timers run on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    /// Awake, enabled and on an active object: between OnEnable() and OnDisable().
    bool IsLive() const { return isLive; }

    /// Runs the routine at once, to its first wait. It stops when the object is deactivated or this is destroyed.
    /// Starting one on an inactive object is an error, and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timers run in game time, at most once per physics step and just after it, and only while the object is active.
    void Repeat(float delay, float period, std::function<void()> callback);
    void After(float delay, std::function<void()> callback);
    void CancelTimers();

    /// Removes this component at the end of the tick, or at once; its object stays.
    void Destroy();
    void DestroyNow();

protected:
    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// From now on OnMoved() is called whenever the object's place in the world changes, through a parent too.
    void WatchMoves();
    virtual void OnMoved() {}

private:
    friend class Object;
    friend class UpdateList;
    friend class Visual;
    friend class World;

    /// Once per tick, before the routines. A component that does not override it is asked only once.
    virtual void Update() { wantsUpdate = false; }
    /// Once per tick, after the routines.
    virtual void LateUpdate() { wantsLateUpdate = false; }

    /// Makes the callbacks that the present state calls for. Safe to call at any time, and again from inside them.
    void Refresh();
    /// The last callbacks, after which handles read as empty.
    void Retire();

    Object* owner = nullptr;
    std::uint64_t serial = 0;
    /// Set by Visual, so that drawing finds it without asking each component its type.
    bool isVisual = false;
    bool isEnabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool isStarted = false;
    bool isRetiring = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool mayHaveRoutines = false;
    bool mayHaveTimers = false;
};

} // namespace purrlark
