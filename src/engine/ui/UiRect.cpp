/*
 * Keeps anchored rectangles in step with their parents. A change of size or pivot sends
 * FollowParent() to the anchored children, and a stretched child passes its new size down in turn
 * through SetSize().
 */
#include "engine/ui/UiRect.h"

#include "engine/render/DrawList.h"

namespace purrlark {

UiRect& UiRect::Of(Object& object) {
    UiRect* rect = object.Get<UiRect>();
    return rect != nullptr ? *rect : object.Add<UiRect>();
}

void UiRect::SetSize(Vec2 newSize) {
    // An unchanged size stops the walk down the tree here.
    if (std::exchange(size, newSize) != newSize) {
        MoveAnchoredChildren();
    }
}

void UiRect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    FollowParent();
    MoveAnchoredChildren();
}

Rect UiRect::WorldArea() const {
    return BoundsOf(Area(), object().ToWorld());
}

bool UiRect::Contains(Vec2 worldPoint) const {
    // The upright world bounds of a turned rectangle are larger than it is, so the point is tested
    // again in local space.
    return WorldArea().Contains(worldPoint) && Area().Contains(object().ToWorld().InversePoint(worldPoint));
}

void UiRect::Anchor(Vec2 anchor, Vec2 offset) {
    anchors = {{anchor, anchor}, {offset, offset}};
    FollowParent();
}

void UiRect::Stretch(Border margins) {
    anchors = {{{0, 0}, {1, 1}}, {{margins.left, margins.bottom}, {-margins.right, -margins.top}}};
    FollowParent();
}

void UiRect::FollowParent() {
    const UiRect* parent = object().Parent() != nullptr ? object().Parent()->Get<UiRect>() : nullptr;
    if (!anchors || parent == nullptr) {
        return;
    }
    const Rect outer = parent->Area();
    // A 200 wide parent with a centred pivot starts at -100. Stretched with side margins of 10,
    // the child runs from -90 to 90 and becomes 180 wide.
    const Rect own{outer.min + outer.Size() * anchors->shares.min + anchors->offsets.min,
                   outer.min + outer.Size() * anchors->shares.max + anchors->offsets.max};
    object().SetLocalPosition(own.min + own.Size() * pivot);
    if (!anchors->shares.IsEmpty()) {
        SetSize(own.Size());
    }
}

void UiRect::MoveAnchoredChildren() {
    for (const Object* child : object().Children()) {
        if (auto* rect = child->Get<UiRect>()) {
            rect->FollowParent();
        }
    }
}

} // namespace purrlark
