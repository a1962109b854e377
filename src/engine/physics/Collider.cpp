/*
 * Keeps an upright world box up to date in the physics grids while the collider is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace purrlark {

void Collider::SetTrigger(bool isTrigger) {
    kind = isTrigger ? Kind::Trigger : Kind::Solid;
    Physics::Disturb();
}

void Collider::Wake() {
    static std::uint64_t count = 0;
    rank = ++count;
    layer = object().layer;
    WatchMoves();
}

void Collider::OnEnable() {
    // Moves are ignored outside the grid, so the old box may be stale.
    bounds = Measure();
    Physics::Insert(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void Collider::OnMoved() {
    if (isInGrid) {
        Physics::Move(*this, Measure());
    }
}

Rect Collider::Measure() const {
    const Affine& place = object().ToWorld();
    // A 2 by 1 box turned by 90 degrees measures 1 by 2.
    const Vec2 extent{std::abs(place.xAxis.x) * size.x + std::abs(place.yAxis.x) * size.y,
                      std::abs(place.xAxis.y) * size.x + std::abs(place.yAxis.y) * size.y};
    return Rect::Around(place.Point(offset), extent);
}

} // namespace purrlark
