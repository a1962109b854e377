/*
 * Answers overlap queries from one grid per layer, and lets bodies fall and come to rest without a
 * general solver. Changes that may unsettle a body set a disturbed flag; the next step then
 * rebuilds the list of awake bodies, sweeps them from the bottom up, notes new triggers and only
 * afterwards calls the listeners. Everything lives in one unlocked state, including the buffer
 * behind area queries.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/HingeWorld.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

/// Boxes this close are touching. Far above the rounding of a stack's heights, far below a step's first drop.
constexpr float Slop = 1e-4f;

// References rather than pointers, since a listener called earlier may destroy either one.
struct PendingEvent {
    Ref<Body> body;
    Ref<Collider> other;
    bool isTrigger;
};

struct State {
    std::array<std::unique_ptr<ColliderGrid>, 32> grids;
    LayerMask usedLayers = 0;
    /// Every layer that has ever held a solid collider.
    LayerMask solidLayers = 0;

    std::vector<Body*> bodies;
    std::vector<Body*> awake;
    bool isDisturbed = false;
    // While set, moves are the step's own and do not count as disturbances, or a falling body
    // would keep waking all the sleepers.
    bool isSweeping = false;

    std::vector<PendingEvent> events;
    std::vector<Collider*> results;
};

constinit State state;

template <class Action>
void ForGrids(LayerMask mask, Action&& action) {
    // Clears the lowest set bit each round: 0b1010 visits layers 1 and 3. Unused layers are masked
    // out first, as they have no grid.
    for (mask &= state.usedLayers; mask != 0; mask &= mask - 1) {
        action(*state.grids[static_cast<std::size_t>(std::countr_zero(mask))]);
    }
}

template <class Visitor>
void Visit(const Rect& area, LayerMask mask, Visitor&& visit) {
    ForGrids(mask, [&](const ColliderGrid& grid) { grid.Visit(area, visit); });
}

} // namespace

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    Collider* first = nullptr;
    ForGrids(mask, [&](const ColliderGrid& grid) {
        for (Collider* collider : grid.Near(point)) {
            // The square may hold colliders that miss the point, in arbitrary order, so rank makes
            // the answer repeatable.
            if (collider->bounds.Contains(point) && (first == nullptr || collider->rank < first->rank)) {
                first = collider;
            }
        }
    });
    return first;
}

// The span views a shared buffer that the next call refills, SenseTriggers included, so copy it
// before anything that may query or step.
std::span<Collider* const> Physics::OverlapAreaAll(const Rect& area, LayerMask mask) {
    state.results.clear();
    Visit(area, mask, [](Collider& collider) { state.results.push_back(&collider); });
    std::ranges::sort(state.results, {}, &Collider::rank);
    return state.results;
}

Collider* Physics::OverlapBox(Vec2 centre, Vec2 size, LayerMask mask) {
    Collider* first = nullptr;
    Visit(Rect::Around(centre, size), mask, [&](Collider& collider) {
        if (first == nullptr || collider.rank < first->rank) {
            first = &collider;
        }
    });
    return first;
}

bool Physics::IsAtRest() {
    return !autoSimulation || (!state.isDisturbed && state.awake.empty());
}

void Physics::Insert(Collider& collider) {
    auto& grid = state.grids.at(static_cast<std::size_t>(collider.layer));
    if (!grid) {
        grid = std::make_unique<ColliderGrid>();
        state.usedLayers |= 1u << collider.layer;
    }
    grid->Insert(collider);
    collider.isInGrid = true;
    // A lone trigger holds nothing up, so nothing needs waking for it. One with a body does, since
    // that body sleeps while its collider is out of the grid.
    if (!collider.IsTrigger() || collider.body != nullptr) {
        state.solidLayers |= 1u << collider.layer;
        Disturb();
    }
}

void Physics::Remove(Collider& collider) {
    if (std::exchange(collider.isInGrid, false)) {
        state.grids[static_cast<std::size_t>(collider.layer)]->Remove(collider);
        state.isDisturbed |= !collider.IsTrigger();
    }
}

void Physics::Move(Collider& collider, const Rect& newBounds) {
    state.grids[static_cast<std::size_t>(collider.layer)]->Move(collider, newBounds);
    state.isDisturbed |= !state.isSweeping && !collider.IsTrigger();
}

void Physics::Insert(Body& body) {
    state.bodies.push_back(&body);
    state.solidLayers |= 1u << body.collider->layer;
    Disturb();
}

void Physics::Remove(Body& body) {
    std::erase(state.bodies, &body);
    std::erase(state.awake, &body);
    Disturb();
}

void Physics::Disturb() {
    state.isDisturbed = true;
}

// Bottom up, so that each body meets its support where that has already got to. A body sleeps only on a sleeping
// support, so nothing that a step does can unsettle a sleeper. Kinematic bodies stay awake to notice triggers.
void Physics::Step() {
    HingeWorld::Step();
    if (IsAtRest()) {
        return;
    }
    // Cleared before the sweep, so a disturbance made by a listener survives for the next step.
    if (std::exchange(state.isDisturbed, false)) {
        WakeAll();
    }

    state.isSweeping = true;
    for (Body* body : state.awake) {
        if (body->type == BodyType::Dynamic) {
            Sweep(*body);
        }
        SenseTriggers(*body);
    }
    state.isSweeping = false;
    std::erase_if(state.awake, [](const Body* body) { return body->isAsleep; });
    RaiseEvents();
}

// The order stays good until the next disturbance: bodies never pass one another in a column.
void Physics::WakeAll() {
    state.awake.clear();
    for (Body* body : state.bodies) {
        body->isAsleep = body->type == BodyType::Static || !body->collider || !body->collider->isInGrid;
        if (!body->isAsleep) {
            state.awake.push_back(body);
        }
    }
    std::ranges::sort(state.awake, {}, [](const Body* body) {
        const Collider* collider = body->collider;
        return std::pair(collider->bounds.min.y, collider->rank);
    });
}

void Physics::Sweep(Body& body) {
    const Collider& collider = *body.collider;
    // Velocity changes before position. With a gravity of 10 and a step of 0.02, say, a body at
    // rest reaches -0.2 and drops 0.004.
    body.velocity -= Gravity * body.gravityScale * Time::Step;
    float drop = -body.velocity * Time::Step;

    Collider* support = collider.IsTrigger() ? nullptr : FindSupport(collider, drop);
    if (support != nullptr) {
        const Body* carrier = support->body;
        body.isAsleep = carrier == nullptr || carrier->isAsleep;
        // Downward is negative, so the larger value is the slower fall: -5 on a carrier at -2
        // becomes -2.
        body.velocity = body.isAsleep ? 0 : std::max(body.velocity, carrier->velocity);
        // The exact gap replaces the fall. A bottom at 2 over a top at 1.9 drops 0.1; over a top
        // at 2.1 it is lifted by 0.1.
        drop = collider.bounds.min.y - support->bounds.max.y;
        if (support != body.support) {
            state.events.push_back({body, support, false});
        }
    } else {
        // A body with a gravity scale of 0 and no speed hangs still, so it may sleep in mid-air.
        body.isAsleep = body.velocity == 0;
    }
    body.support = support;

    if (std::abs(drop) > Slop) {
        body.object().SetPosition(body.object().Position() - Vec2{0, drop});
    }
}

// Of two boxes that overlap, the one with the lower centre carries the other; at the same height, the older body.
Collider* Physics::FindSupport(const Collider& faller, float drop) {
    const Rect& box = faller.bounds;
    const float middle = box.Centre().y;
    // Reaches from the centre to just below the landing place, and is narrowed so that neighbours
    // touching at the sides do not count. A unit box with its bottom at 0 and a drop of 0.5
    // searches y from -0.5001 to 0.5. The inner minimum keeps the area valid when the body rises.
    const Rect path{{box.min.x + Slop, std::min(box.min.y - drop - Slop, middle)}, {box.max.x - Slop, middle}};

    Collider* highest = nullptr;
    Visit(path, state.solidLayers, [&](Collider& other) {
        if (&other == &faller || other.IsTrigger()) {
            return;
        }
        const float depth = middle - other.bounds.Centre().y;
        // At a depth of 0 only the older of two dynamic bodies passes, so the two can never carry
        // each other.
        const bool winsTie = other.body != nullptr && other.body->type == BodyType::Dynamic && other.rank < faller.rank;
        if (depth > (winsTie ? -Slop : Slop) &&
            (highest == nullptr ||
             std::pair(other.bounds.max.y, other.rank) > std::pair(highest->bounds.max.y, highest->rank))) {
            highest = &other;
        }
    });
    return highest;
}

void Physics::SenseTriggers(Body& body) {
    if (body.sensedLayers == 0) {
        return;
    }
    const Rect& box = body.collider->bounds;
    // Forgetting a trigger that was left lets a later return raise the event again.
    std::erase_if(body.touchedTriggers, [&](const Collider* trigger) {
        return trigger == nullptr || !trigger->isInGrid || !trigger->bounds.Overlaps(box);
    });
    for (Collider* trigger : OverlapAreaAll(box, body.sensedLayers)) {
        if (trigger->IsTrigger() && std::ranges::count(body.touchedTriggers, trigger, &Ref<Collider>::Get) == 0) {
            body.touchedTriggers.emplace_back(trigger);
            state.events.push_back({body, trigger, true});
        }
    }
}

void Physics::RaiseEvents() {
    for (const PendingEvent& event : state.events) {
        if (event.body && event.other && event.body->listener != nullptr) {
            ContactListener& listener = *event.body->listener;
            Guarded(
                [&] { event.isTrigger ? listener.OnTriggerEnter(*event.other) : listener.OnContact(*event.other); });
        }
    }
    state.events.clear();
}

} // namespace purrlark
