#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace purrlark {

class Object;
class TouchTarget;

/// The live touch targets in the order in which their objects are drawn. It walks the whole tree, and is good only
/// until the scene next changes: make one when it is needed.
class TouchMap {
public:
    TouchMap();

    /// The topmost target at that point of the world, or null.
    TouchTarget* At(Vec2 point) const;
    /// Bottom first.
    std::vector<TouchTarget*> Targets() const;

private:
    struct Entry {
        /// Pairs of sorting order and place in the tree: one for each sorting group around it, then its own.
        std::vector<int> depth;
        TouchTarget* target;
        Rect clip;
    };

    void Collect(const Object& object, std::vector<int> depth, Rect clip);

    std::vector<Entry> entries;
    int visited = 0;
};

} // namespace purrlark
