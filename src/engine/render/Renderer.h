#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// A component that takes part in drawing while it is enabled. It costs nothing in a tick: each frame that is really
/// drawn finds it by walking the tree.
class Visual : public Component {
public:
    enum class Role { Renderer, Group, Mask, Animator };

    const Role role;

protected:
    explicit Visual(Role ownRole) : role(ownRole) { isVisual = true; }
};

/// Draws something at its object. Whatever only draws is measured in design pixels, in the world and under a canvas.
class Renderer : public Visual {
public:
    /// Higher orders cover lower ones within the nearest sorting group; equal ones are drawn in the order of the tree.
    int order = 0;
    Color color;
    Blend blend = Blend::Normal;
    bool isGrey = false;
    /// In world units: nothing of this renderer shows outside it.
    std::optional<Rect> clip;
    /// Leaves a hole wherever there is an enabled SpriteMask.
    bool isCutByMasks = false;

    /// The fields above are already in the list's state. A headless run may never call this, so it must change
    /// nothing that play can see.
    virtual void Draw(DrawList& list) = 0;

    /// Takes note of what Draw() has just drawn from, other than the list's state.
    virtual void RememberLook() {}
    /// Whether Draw() would add what it added when RememberLook() was last called, given the same state. The drawer
    /// then copies its triangles from that frame. One that cannot tell says no, and so is drawn every frame; a
    /// renderer that draws otherwise than the one it derives from must answer for itself.
    virtual bool LooksAsRemembered() { return false; }

protected:
    Renderer() : Visual(Role::Renderer) {}

private:
    friend class FrameDrawer;

    /// Where the drawer put its triangles in the frame that it last drew, and from what state.
    struct Drawn {
        std::int64_t frame = -1;
        DrawState state;
        int firstPoint = 0;
        int pointCount = 0;
    };

    Drawn drawn;
};

/// Changes how its object and everything below it is drawn. An object may have several.
class RenderGroup : public Visual {
public:
    RenderGroup() : Visual(Role::Group) {}
    explicit RenderGroup(int sortingOrder) : Visual(Role::Group), order(sortingOrder) {}

    /// Makes it a sorting group: its renderers are sorted among themselves, then drawn together at this order.
    std::optional<int> order;
    /// Sorts it among the top-level renderers, whatever groups it is in.
    bool overridesSorting = false;
    /// Says that local units are design pixels from here down, as they are under a canvas.
    bool isPixelSpace = false;

    float opacity = 1;
    Color tint;
    bool isGrey = false;
    /// In design pixels from its object.
    std::optional<Rect> clip;

    /// Called just before the fields are read for a frame.
    virtual void Prepare() {}
};

/// A rectangular hole in every renderer that is cut by masks.
class SpriteMask : public Visual {
public:
    explicit SpriteMask(Vec2 holeSize = {}) : Visual(Role::Mask), size(holeSize) {}

    /// In design pixels, around its object.
    Vec2 size;
};

} // namespace purrlark
