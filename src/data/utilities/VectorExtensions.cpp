/*
 * Moves objects and does small sums on points and paths. Apart from SetXY, which needs no old
 * value, the object forms start from the current position, have a vector form work out the new one
 * and write it back once.
 */
#include "data/utilities/VectorExtensions.h"

#include <numeric>

#include "data/utilities/MyMath.h"
#include "engine/scene/Object.h"

namespace purrlark {

void SetX(Object& object, float x) {
    object.SetPosition(SetX(object.Position(), x));
}

void SetY(Object& object, float y) {
    object.SetPosition(SetY(object.Position(), y));
}

void SetXY(Object& object, float x, float y) {
    object.SetPosition({x, y});
}

void OffsetX(Object& object, float x) {
    OffsetXY(object, x, 0);
}

void OffsetY(Object& object, float y) {
    OffsetXY(object, 0, y);
}

void OffsetXY(Object& object, float x, float y) {
    object.SetPosition(OffsetXY(object.Position(), x, y));
}

void ClampX(Object& object, float min, float max) {
    object.SetPosition(ClampX(object.Position(), min, max));
}

void ClampY(Object& object, float min, float max) {
    object.SetPosition(ClampY(object.Position(), min, max));
}

void RoundPositionToInt(Object& object) {
    object.SetPosition(RoundToInt(object.Position()));
}

Vec2 SnapValue(Vec2 vector, float step) {
    return {Snap(vector.x, step), Snap(vector.y, step)};
}

Vec2 RoundToInt(Vec2 vector) {
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    return SnapValue(vector, 1);
}

Vec2 MinimumTreshold(Vec2 vector, float min) {
    // Each axis is judged alone and without its sign: with a `min` of 0.5, (-0.7, 0.2) gives
    // (-0.7, 0).
    return {std::abs(vector.x) >= min ? vector.x : 0, std::abs(vector.y) >= min ? vector.y : 0};
}

Vec2 AverageVector(std::span<const Vec2> vectors) {
    const Vec2 sum = std::accumulate(vectors.begin(), vectors.end(), Vec2{});
    // The sum of no vectors is already zero, and returning it avoids a division by zero.
    return vectors.empty() ? sum : sum / static_cast<float>(vectors.size());
}

float GetLength(std::span<const Vec2> corners) {
    float length = 0;
    // Starts from the second corner, so a path of fewer than two has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

float GetTimeToPass(std::span<const Vec2> corners, float speed) {
    // The path's two ends count as corners too: 10 units at speed 5 through 3 points take 2 + 1.5
    // = 3.5 seconds. `speed` must not be zero.
    return GetLength(corners) / speed + 0.5f * static_cast<float>(corners.size());
}

} // namespace purrlark
