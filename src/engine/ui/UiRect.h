#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// The rectangle of an interface object, in design pixels around it. The images, texts and touch targets on that
/// object fill it. Unless it is anchored, the object is placed like any other: by its local position.
class UiRect : public Component {
public:
    /// Anchors and pivots, as shares of a rectangle.
    static constexpr Vec2 Centre{0.5f, 0.5f};
    static constexpr Vec2 Top{0.5f, 1};
    static constexpr Vec2 Bottom{0.5f, 0};
    static constexpr Vec2 Left{0, 0.5f};
    static constexpr Vec2 Right{1, 0.5f};
    static constexpr Vec2 TopLeft{0, 1};
    static constexpr Vec2 TopRight{1, 1};

    explicit UiRect(Vec2 ownSize = {}, Vec2 ownPivot = Centre) : size(ownSize), pivot(ownPivot) {}

    /// The object's rectangle, which is added when it has none.
    static UiRect& Of(Object& object);

    Vec2 Size() const { return size; }
    /// Anchored children follow at once.
    void SetSize(Vec2 newSize);
    void SetPivot(Vec2 newPivot);

    Rect Area() const { return {-(size * pivot), size - size * pivot}; }
    Rect WorldArea() const;
    bool Contains(Vec2 worldPoint) const;

    /// Keeps the object at `offset` from that point of its parent's rectangle.
    void Anchor(Vec2 anchor, Vec2 offset = {});
    /// Keeps it filling its parent's rectangle, less the margins.
    void Stretch(Border margins = {});

private:
    /// Either corner is a share of the parent's rectangle plus an offset. Equal shares keep the size.
    struct Anchors {
        Rect shares;
        Rect offsets;
    };

    void FollowParent();
    void MoveAnchoredChildren();

    Vec2 size;
    Vec2 pivot;
    std::optional<Anchors> anchors;
};

} // namespace purrlark
