#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Body;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

/// A box on its object's layer, which queries find while it is live. It follows the object's place at once. It is
/// always upright: on a turned object it is the upright box around the turned one.
class Collider final : public Component {
public:
    enum class Kind { Solid, Trigger };

    explicit Collider(Vec2 boxSize, Kind boxKind = Kind::Solid, Vec2 boxOffset = {})
        : size(boxSize), offset(boxOffset), kind(boxKind) {}

    /// The component that this collider stands for, which saves a search of the object after every query.
    Ref<Component> holder;

    const Rect& Bounds() const { return bounds; }

    /// A trigger holds nothing up.
    bool IsTrigger() const { return kind == Kind::Trigger; }
    void SetTrigger(bool isTrigger);

private:
    friend class Body;
    friend class ColliderGrid;
    friend class Physics;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Rect Measure() const;

    Vec2 size;
    Vec2 offset;
    Kind kind;
    Rect bounds;
    int layer = 0;
    /// Rises in the order of waking, which is the order of query results.
    std::uint64_t rank = 0;
    bool isInGrid = false;
    Body* body = nullptr;
};

} // namespace purrlark
