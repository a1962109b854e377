#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace purrlark {

/// To the nearest multiple of `step`; a half goes to the even one.
inline float Snap(float value, float step) {
    return std::nearbyint(value / step) * step;
}

/// Equal but for the rounding of a few operations.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

/// At the exact middle, the larger.
inline float ClosestPoint(float number, float pointA, float pointB) {
    const auto [low, high] = std::minmax(pointA, pointB);
    return number < (low + high) / 2 ? low : high;
}

inline bool ClosestPointIsA(float number, float pointA, float pointB) {
    return Approximately(ClosestPoint(number, pointA, pointB), pointA);
}

/// Pushes a number that lies between the bounds out to the nearer one.
inline float NotInRange(float number, float boundA, float boundB) {
    const auto [low, high] = std::minmax(boundA, boundB);
    return number < low || number > high ? number : ClosestPoint(number, low, high);
}

inline int NotInRange(int number, int boundA, int boundB) {
    return static_cast<int>(
        NotInRange(static_cast<float>(number), static_cast<float>(boundA), static_cast<float>(boundB)));
}

} // namespace purrlark
