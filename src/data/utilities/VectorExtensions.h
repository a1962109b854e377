#pragma once

#include <algorithm>
#include <span>

#include "engine/core/Math.h"

namespace purrlark {

class Object;

// The forms that take a vector return a new one; those that take an object move it in the world.

[[nodiscard]] constexpr Vec2 SetX(Vec2 vector, float x) {
    return {x, vector.y};
}
[[nodiscard]] constexpr Vec2 SetY(Vec2 vector, float y) {
    return {vector.x, y};
}
[[nodiscard]] constexpr Vec2 OffsetX(Vec2 vector, float x) {
    return vector + Vec2{x, 0};
}
[[nodiscard]] constexpr Vec2 OffsetY(Vec2 vector, float y) {
    return vector + Vec2{0, y};
}
[[nodiscard]] constexpr Vec2 OffsetXY(Vec2 vector, float x, float y) {
    return vector + Vec2{x, y};
}
[[nodiscard]] constexpr Vec2 ClampX(Vec2 vector, float min, float max) {
    return {std::clamp(vector.x, min, max), vector.y};
}
[[nodiscard]] constexpr Vec2 ClampY(Vec2 vector, float min, float max) {
    return {vector.x, std::clamp(vector.y, min, max)};
}
[[nodiscard]] constexpr Vec2 InvertX(Vec2 vector) {
    return {-vector.x, vector.y};
}
[[nodiscard]] constexpr Vec2 InvertY(Vec2 vector) {
    return {vector.x, -vector.y};
}

void SetX(Object& object, float x);
void SetY(Object& object, float y);
void SetXY(Object& object, float x, float y);
void OffsetX(Object& object, float x);
void OffsetY(Object& object, float y);
void OffsetXY(Object& object, float x, float y);
void ClampX(Object& object, float min, float max);
void ClampY(Object& object, float min, float max);
void RoundPositionToInt(Object& object);

Vec2 SnapValue(Vec2 vector, float step);
Vec2 RoundToInt(Vec2 vector);
/// Zeroes each coordinate that is smaller than `min`.
Vec2 MinimumTreshold(Vec2 vector, float min);
/// Zero for none.
Vec2 AverageVector(std::span<const Vec2> vectors);

/// Along the straight lines between a path's corners.
float GetLength(std::span<const Vec2> corners);
/// With half a second for turning at each corner.
float GetTimeToPass(std::span<const Vec2> corners, float speed);

} // namespace purrlark
