#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

/// Deactivates or destroys its object some game time after being told to. It is ready again after each deactivation.
class DestroyDelay : public Component {
public:
    explicit DestroyDelay(float seconds) : delay(seconds) {}

    bool destroy = false;
    /// Counts down while `isDisabling`.
    float delay;
    bool isDisabling = false;
    /// Optional. The objects of the particle systems below it are switched off along with this one.
    Ref<Object> particlesTransform;

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;

    float defaultDelay = 0;
    std::vector<Ref<Object>> particles;
};

} // namespace purrlark
