#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/backend/TextureCache.h"

namespace purrlark {

/// Draws the world onto a painter, which must outlive it: walks the tree, sorts the renderers and lets each draw.
class FrameDrawer {
public:
    explicit FrameDrawer(Painter& target) : painter(target), textures(target) {}

    /// Not from inside a tick.
    void Draw();

private:
    /// A renderer, or else a sorting group.
    struct Item {
        int order;
        Renderer* renderer;
        std::size_t group;
        DrawState state;
    };

    struct Inheritance {
        /// Its transform is from the object's local units.
        DrawState state;
        float unitsPerPixel = 1 / Camera::PixelsPerUnit;
        std::size_t group = 0;

        Affine PixelsToWorld() const;
    };

    void Visit(const Object& object, Inheritance inherited);
    void Place(const Object& object, Inheritance& inherited) const;
    void Enter(RenderGroup& group, Inheritance& inherited);
    void Enlist(Renderer& renderer, const Inheritance& inherited);
    void DrawGroup(std::size_t group, DrawList& list);
    std::vector<Rect> AroundMasks(const Rect& area) const;

    Painter& painter;
    TextureCache textures;
    Mesh mesh;

    // These last for one frame. The first group is the top level.
    Animator::Poses poses;
    std::vector<std::vector<Item>> groups;
    std::vector<Rect> masks;
    std::vector<Visual*> visuals;
};

} // namespace purrlark
