#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace purrlark {

class HingedBody;

/// Pins a point of its object's HingedBody to another such body, or to the world. It holds nothing until connected.
class HingeJoint final : public Component {
public:
    /// In degrees, from the angle between the two bodies when they are connected.
    struct Limits {
        float min = 0;
        float max = 0;
    };

    /// In this object's space.
    Vec2 anchor;
    /// In the connected body's space, or without one in the world's.
    Vec2 connectedAnchor;
    Ref<HingedBody> connectedBody;
    std::optional<Limits> limits;

    /// Makes the fields take effect, in place of any earlier connection.
    void Connect();

private:
    void OnDestroy() override { Disconnect(); }
    void Disconnect();

    b2Joint* joint = nullptr;
    /// The solver drops a joint with either of its bodies.
    Ref<HingedBody> first;
    Ref<HingedBody> second;
};

} // namespace purrlark
