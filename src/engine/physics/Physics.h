#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace purrlark {

/// Queries over all live colliders, and the falling of bodies.
///
/// Queries include triggers, see a moved collider at once, work while the simulation is off, and answer in the order
/// in which the colliders woke. A returned span is valid until the next query that returns one: copy it to keep it.
class Physics {
public:
    /// World units per second squared, downwards.
    static constexpr float Gravity = 9.81f;

    /// While this is off nothing falls and no contact is raised. Hinged bodies only decorate, and swing on.
    static inline bool autoSimulation = true;

    /// The first collider at the point, or null.
    static Collider* OverlapPoint(Vec2 point, LayerMask mask);
    static std::span<Collider* const> OverlapAreaAll(const Rect& area, LayerMask mask);
    static std::span<Collider* const> OverlapPointAll(Vec2 point, LayerMask mask) {
        return OverlapAreaAll({point, point}, mask);
    }

    /// The first collider that touches the upright box, or null.
    static Collider* OverlapBox(Vec2 centre, Vec2 size, LayerMask mask);
    static std::span<Collider* const> OverlapBoxAll(Vec2 centre, Vec2 size, LayerMask mask) {
        return OverlapAreaAll(Rect::Around(centre, size), mask);
    }

    /// One step of game time; what World::stepPhysics calls.
    static void Step();

    /// The next step would move nothing.
    static bool IsAtRest();

private:
    friend class Body;
    friend class Collider;

    static void Insert(Collider& collider);
    static void Remove(Collider& collider);
    static void Move(Collider& collider, const Rect& newBounds);
    static void Insert(Body& body);
    static void Remove(Body& body);

    /// Something changed by hand, so the next step looks at every body.
    static void Disturb();

    static void WakeAll();
    static void Sweep(Body& body);
    static Collider* FindSupport(const Collider& faller, float drop);
    static void SenseTriggers(Body& body);
    static void RaiseEvents();
};

} // namespace purrlark
