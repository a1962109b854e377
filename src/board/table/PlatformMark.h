#pragma once

#include "board/Direction.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// A conveyor cell: it carries its piece one cell along its own x axis, through a portal if one is in the way.
class PlatformMark final : public Component {
public:
    bool isMoving = false;

    /// Once the portals are paired.
    void Initialize();
    /// The physics must be off.
    Routine Move();

private:
    /// The centre of the cell that its piece goes to.
    Vec2 aimPosition;
    Direction direction = Direction::Right;
    bool isPortalHere = false;
};

} // namespace purrlark
