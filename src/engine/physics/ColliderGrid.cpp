/*
 * Files each collider under every square its bounds cover, so the bounds must not change while it
 * is filed, except through Move.
 */
#include "engine/physics/ColliderGrid.h"

namespace purrlark {

void ColliderGrid::Insert(Collider& collider) {
    ForSquares(SpanOf(collider.bounds), [&](int x, int y) { squares[IndexOf(x, y)].push_back(&collider); });
}

void ColliderGrid::Remove(Collider& collider) {
    ForSquares(SpanOf(collider.bounds), [&](int x, int y) {
        auto& square = squares[IndexOf(x, y)];
        *std::ranges::find(square, &collider) = square.back();
        square.pop_back();
    });
}

void ColliderGrid::Move(Collider& collider, const Rect& newBounds) {
    if (SpanOf(newBounds) == SpanOf(collider.bounds)) {
        collider.bounds = newBounds;
        return;
    }
    // Removal finds the squares from the old bounds, so it comes before the new ones.
    Remove(collider);
    collider.bounds = newBounds;
    Insert(collider);
}

} // namespace purrlark
