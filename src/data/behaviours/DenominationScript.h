#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Rescales, once, the goldfish of a save from before prices changed. It must start before the player reaches the map.
class DenominationScript : public Component {
public:
    float denominationMultiplier = 1;

private:
    void Start() override;
};

} // namespace purrlark
