/*
 * Carries a component through its life, and passes its routines, timers and postponed destruction
 * to the current World. Enabling, retiring and a change of the object's activity all lead to
 * Refresh(), which compares the flags with the state they call for and makes the callbacks that
 * are due.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace purrlark {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !owner->IsActive()) {
        Log::Error("a routine was started on \"{}\", which is not active", owner->name);
        return {};
    }
    mayHaveRoutines = true;
    return World::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(mayHaveRoutines, false)) {
        World::Current().scheduler.StopRoutines(*this);
    }
}

void Component::Repeat(float delay, float period, std::function<void()> callback) {
    if (!IsDestroyed()) {
        mayHaveTimers = true;
        World::Current().scheduler.AddTimer(*this, delay, period, std::move(callback));
    }
}

void Component::After(float delay, std::function<void()> callback) {
    if (!IsDestroyed()) {
        mayHaveTimers = true;
        World::Current().scheduler.AddTimer(*this, delay, std::nullopt, std::move(callback));
    }
}

void Component::CancelTimers() {
    if (std::exchange(mayHaveTimers, false)) {
        World::Current().scheduler.CancelTimers(*this);
    }
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    // Destroying it again from one of its last callbacks does nothing, so Detach() cannot run
    // twice.
    if (!isRetiring) {
        Retire();
        owner->Detach(*this);
    }
}

void Component::WatchMoves() {
    owner->moveWatchers.push_back(this);
}

void Component::Refresh() {
    World& world = World::Current();
    if (!isAwake) {
        if (isRetiring || !owner->IsActive()) {
            return;
        }
        if (world.buildDepth > 0) {
            world.waitingToWake.emplace_back(this);
            return;
        }
        // Set before the call, so that a Refresh() from inside Wake() does not wake it twice.
        isAwake = true;
        Guarded([this] { Wake(); });
    }

    // Worked out after Wake(), which may have changed it: a component that calls SetEnabled(false)
    // there gets no OnEnable() here.
    const bool shouldBeLive = isEnabled && !isRetiring && owner->IsActive();
    if (std::exchange(isLive, shouldBeLive) == shouldBeLive) {
        return;
    }
    if (isVisual) {
        owner->RefreshLiveVisuals();
    }
    if (isLive) {
        world.Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(isRetiring, true)) {
        return;
    }
    // With isRetiring set, this takes a live component through OnDisable() before its OnDestroy().
    Refresh();
    if (isAwake) {
        Guarded([this] { OnDestroy(); });
    }
    StopAllRoutines();
    CancelTimers();
    std::erase(owner->moveWatchers, this);
    // Last, so that handles to it still work in the callbacks above.
    Expire();
}

} // namespace purrlark
