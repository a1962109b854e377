#pragma once

#include "board/Direction.h"
#include "engine/scene/Component.h"

namespace purrlark {

class SimpleMark;

/// One of two doors that join the ends of a row. Its object is on its cell's centre and its collider on the edge.
/// One without a partner leads nowhere, like the board's edge.
class Portal final : public Component {
public:
    Direction portalDirection = Direction::Right;
    Ref<Portal> partnerPortal;

    /// The portal on that point of an edge which faces that way, or null.
    static Portal* At(Vec2 edge, Direction facing);

    /// A portal that faces right pairs itself with the nearest one to its left, which must exist by now.
    void Initialize(int widestRow);
    SimpleMark* GetMarkFromOtherside() const;
};

} // namespace purrlark
