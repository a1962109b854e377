#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

/// The curves that rewards and meals fly along.
namespace purrlark {

/// So near to its aim, in world units, a flight has ended.
inline constexpr float ArrivalDistance = 0.001f;

constexpr Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

inline Vec2 InsideUnitCircle(RandomSource& random) {
    const Vec2 direction = UnitVector(random.Range(0.0f, 360.0f));
    return direction * std::sqrt(random.Value());
}

/// A control point: `point` moved by `deviation`, and by `least` further the same way. With `onlyAddY` that last
/// step is always upwards.
constexpr Vec2 CalculateP(Vec2 point, Vec2 deviation, Vec2 least, bool onlyAddY) {
    return point + deviation + least * Vec2{deviation.x > 0 ? 1.0f : -1.0f, deviation.y > 0 || onlyAddY ? 1.0f : -1.0f};
}

} // namespace purrlark
