#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace purrlark {

class TouchTarget;

/// Hands the touch and the wheel to the interface. A tick without either costs nothing.
class TouchRouter {
public:
    /// How many design pixels a touch travels before it becomes a drag.
    static inline int dragThreshold = 22;

    /// Call it once a tick, between Input::Advance() and the world's tick.
    static void Dispatch();

    /// Whether the present touch, or else the last, went down on the interface rather than on the world behind it.
    static bool TouchBeganOnInterface() { return beganOnInterface; }
    /// What that touch went down on.
    static TouchTarget* Selected() { return selected; }
    /// The topmost target at that point of the world, or null. It walks the whole tree.
    static TouchTarget* TargetAt(Vec2 point);

private:
    static void Begin(Vec2 point);
    static void Hold(Vec2 point);
    static void End(Vec2 point, bool isCanceled);
    static void Release();
    static void Wheel(float notches);

    static inline bool beganOnInterface = false;
    static inline Ref<TouchTarget> selected;
    static inline Ref<TouchTarget> pressed;
    static inline Ref<TouchTarget> dragTarget;
    static inline bool isDragging = false;
    static inline bool hasExited = false;
    /// Where the touch began, until it becomes a drag.
    static inline Vec2 lastPoint;
};

} // namespace purrlark
