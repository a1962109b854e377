#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/backend/TextureCache.h"

namespace purrlark {

/// Draws the world onto a painter, which must outlive it: walks the tree, sorts the renderers and lets each draw. A
/// renderer that looks as it did in the last frame, from the same state, has its triangles copied from that frame.
class FrameDrawer {
public:
    explicit FrameDrawer(Painter& target) : painter(target), textures(target) {}

    /// For a test that compares: whether triangles are copied from the last frame. The frame is the same either way.
    /// A whole repaint, for comparison, does without too.
    bool repeatsUnchanged = true;

    /// Not from inside a tick.
    void Draw();

    /// How many renderers had their triangles copied in the last frame.
    int Repeated() const { return repeated; }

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
    void DrawRenderer(const Item& item, DrawList& list);
    std::vector<Rect> AroundMasks(const Rect& area) const;

    /// What the triangles of a frame depend on besides the renderers and their states.
    struct Setting {
        Vec2 size;
        int textureLimit = 0;
        std::int64_t releases = -1;

        bool operator==(const Setting&) const = default;
    };

    Painter& painter;
    TextureCache textures;
    Mesh mesh;
    Mesh lastMesh;
    Setting lastSetting;
    /// Numbers of frames, counted across all drawers, so that no renderer takes one drawer's for another's.
    std::int64_t thisFrame = -1;
    std::int64_t lastFrame = -1;
    bool mayRepeat = false;
    int repeated = 0;

    // These last for one frame. The first group is the top level.
    Animator::Poses poses;
    std::vector<std::vector<Item>> groups;
    std::vector<Rect> masks;
    std::vector<Visual*> visuals;
};

} // namespace purrlark
