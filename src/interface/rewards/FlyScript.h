#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace purrlark {

enum class SimpleMarkType;

// TODO: only the interface so far.
class FlyScript : public Component {
public:
    using Arrival = std::function<void(Object&, SimpleMarkType)>;

    Routine FlyTo(Vec2 /*aimPosition*/, SimpleMarkType type, bool /*showSprite*/, Arrival actionAfterFly) {
        co_await RealSeconds(0.5f);
        actionAfterFly(object(), type);
        object().SetActive(false);
    }

    static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
};

} // namespace purrlark
