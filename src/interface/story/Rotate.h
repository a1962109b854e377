#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Spins its object about the upright axis, like a coin on its edge.
class Rotate : public Component {
private:
    void Update() override;

    float angle = 0;
};

} // namespace purrlark
