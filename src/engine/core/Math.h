/*
 * Provides the value types and scalar helpers for 2D geometry: vectors, angles in degrees,
 * interpolation, saturating integers, rectangles and transforms. Vec2 carries the rest, as Rect is
 * two corners and Affine two axes and an origin, and both compute with its operators. Several
 * helpers settle a zero length, equal ends or NaN before a division or cast would meet it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace purrlark {

/// A point or offset. y grows upwards, in the world and in the interface alike.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }

    /// The zero vector stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        // The small threshold also keeps rounding noise from being blown up into a full-length
        // direction.
        return length > 1e-5f ? *this / length : Vec2{};
    }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / Pi);
}

/// Angles are in degrees, counter-clockwise from the x axis.
inline Vec2 UnitVector(float angle) {
    return {std::cos(ToRadians(angle)), std::sin(ToRadians(angle))};
}
inline float AngleOf(Vec2 vector) {
    // The result runs from -180 to 180, so straight down is -90 rather than 270.
    return ToDegrees(std::atan2(vector.y, vector.x));
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. The ends may be in falling order: from 10 to 0, the value
    // 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Lands exactly on the target and never passes it.
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // From (0, 0) towards (6, 8) the distance is 10, so a step of 5 ends at (3, 4). The test for
    // zero matters when the step is negative, as equal points would then reach the division.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// Cuts towards zero; saturates where a cast would be undefined.
inline int ToInt(double value) {
    // Both limits are exact in a double, so the clamped value always fits an int.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

/// A half goes to the even neighbour.
inline int RoundToInt(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}
inline int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so the overflow is seen and cut off in ToInt.
    return ToInt(static_cast<double>(a) + b);
}

/// An axis-aligned rectangle, its edges included.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // A rectangle without width or height is empty, although Contains still accepts the points on
    // its edges.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    constexpr bool Overlaps(const Rect& other) const {
        // Rectangles that merely touch overlap, in keeping with the included edges.
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    constexpr Rect Intersection(const Rect& other) const {
        // Rectangles that lie apart give a min beyond the max: 0..1 and 3..4 give 3..1, which
        // IsEmpty reports. Check that before using the size.
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// Maps one space into another. `parent * child` applies the child first.
struct Affine {
    // The axes are the images of (1, 0) and (0, 1), with rotation and scale already in them.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr bool operator==(const Affine&) const = default;

    static Affine From(Vec2 position, float angle, Vec2 scale) {
        const Vec2 turn = angle == 0 ? Vec2{1, 0} : UnitVector(angle);
        // The second axis is the first direction turned a quarter counter-clockwise. Each is
        // scaled along itself, so scaling comes before rotation.
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 Vector(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 Point(Vec2 point) const { return Vector(point) + origin; }

    constexpr Affine operator*(const Affine& child) const {
        // The child's axes are directions and must not pick up the parent's origin; its own origin
        // is a place and must.
        return {Vector(child.xAxis), Vector(child.yAxis), Point(child.origin)};
    }

    /// A space scaled to nothing maps every point to zero.
    constexpr Vec2 InversePoint(Vec2 point) const {
        // The determinant of the axes, by which Cramer's rule divides. With axes (2, 0) and (0, 4)
        // and origin (1, 1) it is 8, and the point (5, 9) has offset (4, 8) and maps back to (2,
        // 2).
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const Vec2 offset = point - origin;
        if (area == 0) {
            return {};
        }
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
    }
};

} // namespace purrlark
