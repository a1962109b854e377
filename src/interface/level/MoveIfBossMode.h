#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Moves its object once the board is built, on every level but a boss's or the honey cat's.
class MoveIfBossMode : public Component {
public:
    /// In world units.
    Vec2 shift;

private:
    void Wake() override;
};

} // namespace purrlark
