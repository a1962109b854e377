#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics/Collider.h"

namespace purrlark {

/// Finds the colliders of one layer by place. The squares wrap around, so it covers the whole plane in fixed memory.
class ColliderGrid {
public:
    void Insert(Collider& collider);
    void Remove(Collider& collider);
    void Move(Collider& collider, const Rect& newBounds);

    /// Visits each collider that touches the area once, in no useful order. The visitor must not change the grid.
    template <class Visitor>
    void Visit(const Rect& area, Visitor&& visit) const {
        const Span span = SpanOf(area);
        ForSquares(span, [&](int x, int y) {
            for (Collider* collider : squares[IndexOf(x, y)]) {
                if (collider->bounds.Overlaps(area) && IsFirstShared(*collider, span, x, y)) {
                    visit(*collider);
                }
            }
        });
    }

    /// Everything that may contain the point, and possibly more.
    const std::vector<Collider*>& Near(Vec2 point) const { return squares[IndexOf(Line(point.x), Line(point.y))]; }

private:
    static constexpr int Side = 32;
    static constexpr float SquaresPerUnit = 2;

    struct Span {
        int left, bottom, right, top;

        bool operator==(const Span&) const = default;
    };

    /// The bias makes the cast round down; whatever lies further out shares the outermost line.
    static int Line(float coordinate) {
        constexpr float Bias = 8192;
        return static_cast<int>(std::clamp(coordinate * SquaresPerUnit + Bias, 0.0f, 2 * Bias));
    }

    static Span SpanOf(const Rect& area) {
        return {Line(area.min.x), Line(area.min.y), Line(area.max.x), Line(area.max.y)};
    }

    static std::size_t IndexOf(int x, int y) { return (y % Side) * Side + x % Side; }

    template <class Action>
    static void ForSquares(const Span& span, Action&& action) {
        for (int y = span.bottom; y <= std::min(span.top, span.bottom + Side - 1); ++y) {
            for (int x = span.left; x <= std::min(span.right, span.left + Side - 1); ++x) {
                action(x, y);
            }
        }
    }

    static bool IsFirstShared(const Collider& collider, const Span& span, int x, int y) {
        return IndexOf(x, y) == IndexOf(std::max(span.left, Line(collider.bounds.min.x)),
                                        std::max(span.bottom, Line(collider.bounds.min.y)));
    }

    std::array<std::vector<Collider*>, Side * Side> squares;
};

} // namespace purrlark
