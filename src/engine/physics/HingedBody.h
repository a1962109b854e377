#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace purrlark {

/// A body that turns and swings on hinge joints. From its wake-up on it moves its object, whose parents must be
/// neither turned nor scaled.
class HingedBody final : public Component {
public:
    Vec2 size{0.1f, 0.2f};
    float gravityScale = 1;
    float damping = 1;

private:
    friend class HingeJoint;
    friend class HingeWorld;

    void Wake() override;
    void OnDestroy() override;

    b2Body* body = nullptr;
};

} // namespace purrlark
