/*
 * Turns the tree of objects into one mesh per frame and hands it to the painter. Visit walks down
 * from the root, combining each object's transform, tint and clip with its parent's, and files the
 * renderers that may show into lists by sorting group. Only when the walk is over does DrawGroup
 * sort the lists and let the renderers add their triangles, so masks found late in the tree still
 * count. The previous frame's mesh is kept for unchanged renderers to copy from.
 */
#include "engine/render/backend/FrameDrawer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/SoftwarePainter.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

template <class T, class Action>
void ForEach(const std::vector<Visual*>& visuals, Visual::Role role, Action action) {
    for (Visual* visual : visuals) {
        if (visual->role == role) {
            Guarded([&] { action(static_cast<T&>(*visual)); });
        }
    }
}

} // namespace

// Only the axes are scaled, so the origin stays put: at 0.01 units per pixel, a point 200 pixels
// along x lies 2 local units from it.
Affine FrameDrawer::Inheritance::PixelsToWorld() const {
    return {state.toWorld.xAxis * unitsPerPixel, state.toWorld.yAxis * unitsPerPixel, state.toWorld.origin};
}

void FrameDrawer::Draw() {
    poses.clear();
    masks.clear();
    groups.assign(1, {});
    Visit(Object::Root(), {});

    // The counter is shared, so a drawer that takes turns with another may number its frames 0, 2,
    // 4; in frame 4 its `lastFrame` is 2.
    static std::int64_t framesDrawn = 0;
    lastFrame = std::exchange(thisFrame, framesDrawn++);
    // Regions of textures stay good until one is let go, and the places of triangles depend on the target's size.
    const Setting setting{painter.Size(), Screen::textureLimit, textures.Releases()};
    mayRepeat = repeatsUnchanged && !SoftwarePainter::repaintsWhole && setting == std::exchange(lastSetting, setting);
    repeated = 0;
    std::swap(mesh, lastMesh);
    mesh.points.clear();
    mesh.batches.clear();
    DrawList list(textures, mesh, painter.Size());
    DrawGroup(0, list);
    textures.KeepUsing(mesh);
    painter.Paint(mesh);
    textures.EndFrame();
}

void FrameDrawer::Visit(const Object& object, Inheritance inherited) {
    const std::vector<Component*>& live = object.LiveVisuals();
    if (live.empty() && object.Children().empty()) {
        return;
    }
    // The objects and their visuals lie all over the heap: asking for them all at once lets their misses overlap.
    for (const Object* child : object.Children()) {
        __builtin_prefetch(child);
    }
    for (const Component* visual : live) {
        __builtin_prefetch(visual);
    }
    // Copied, so that nothing the loops below call can change the list under them.
    visuals.clear();
    for (Component* visual : live) {
        visuals.push_back(static_cast<Visual*>(visual));
    }
    // Place looks up this object's pose, so its own animators must have added theirs first.
    ForEach<Animator>(visuals, Visual::Role::Animator, [&](Animator& animator) { animator.AddPoses(poses); });
    Place(object, inherited);
    ForEach<RenderGroup>(visuals, Visual::Role::Group, [&](RenderGroup& group) { Enter(group, inherited); });
    // Tints multiply and clips intersect on the way down, so nothing below could show. The whole
    // subtree is left out, its masks included.
    if (inherited.state.tint.a <= 0 || inherited.state.clip.IsEmpty()) {
        return;
    }
    ForEach<Renderer>(visuals, Visual::Role::Renderer, [&](Renderer& renderer) { Enlist(renderer, inherited); });
    ForEach<SpriteMask>(visuals, Visual::Role::Mask, [&](const SpriteMask& mask) {
        masks.push_back(BoundsOf(Rect::Around({}, mask.size), inherited.PixelsToWorld()));
    });
    // The recursion refills `visuals`, so the children wait until the last loop over it is done.
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) {
            Visit(*child, inherited);
        }
    }
}

void FrameDrawer::Place(const Object& object, Inheritance& inherited) const {
    const auto found = poses.find(&object);
    const Pose pose = found != poses.end() ? found->second : Pose{};
    DrawState& state = inherited.state;
    // The offset is in pixels by the parent's measure, since Enter, which may change that measure,
    // runs later.
    state.toWorld = state.toWorld * Affine::From(object.LocalPosition() + pose.offset * inherited.unitsPerPixel,
                                                 object.Rotation() + pose.angle, object.Scale() * pose.scale);
    state.tint = state.tint * pose.tint;
}

void FrameDrawer::Enter(RenderGroup& group, Inheritance& inherited) {
    group.Prepare();
    DrawState& state = inherited.state;
    if (group.isPixelSpace) {
        inherited.unitsPerPixel = 1;
    }
    state.tint = state.tint * group.tint.WithAlpha(group.tint.a * group.opacity);
    state.isGrey = state.isGrey || group.isGrey;
    if (group.clip) {
        state.clip = state.clip.Intersection(BoundsOf(*group.clip, inherited.PixelsToWorld()));
    }
    if (group.order) {
        // The index is taken before its list exists: with 3 lists, the item refers to 3 and
        // emplace_back then adds that one. An item thus points to a later list than its own, so
        // DrawGroup's recursion ends.
        groups[group.overridesSorting ? 0 : inherited.group].push_back({*group.order, nullptr, groups.size()});
        inherited.group = groups.size();
        groups.emplace_back();
    }
}

void FrameDrawer::Enlist(Renderer& renderer, const Inheritance& inherited) {
    const DrawState& parent = inherited.state;
    // The renderer's clip is used as it stands, unlike a group's, which goes through
    // PixelsToWorld.
    const DrawState state{inherited.PixelsToWorld(), parent.tint * renderer.color,
                          parent.clip.Intersection(renderer.clip.value_or(parent.clip)), renderer.blend,
                          parent.isGrey || renderer.isGrey};
    if (state.tint.a > 0 && !state.clip.IsEmpty()) {
        groups[inherited.group].push_back({renderer.order, &renderer, 0, state});
    }
}

void FrameDrawer::DrawGroup(std::size_t group, DrawList& list) {
    // They are mostly in order already, and sorting them would take a buffer from the heap.
    if (!std::ranges::is_sorted(groups[group], {}, &Item::order)) {
        // Stable, so equal orders keep the order of the walk. A group sorts as one item: with
        // order 1, even its renderers of order 5 are drawn before a neighbour of order 2.
        std::ranges::stable_sort(groups[group], {}, &Item::order);
    }
    for (const Item& item : groups[group]) {
        if (item.renderer == nullptr) {
            DrawGroup(item.group, list);
        } else {
            DrawRenderer(item, list);
        }
    }
}

void FrameDrawer::DrawRenderer(const Item& item, DrawList& list) {
    Renderer& renderer = *item.renderer;
    const auto drawWithin = [&](const Rect& clip) {
        list.state = item.state;
        list.state.clip = clip;
        Guarded([&] { renderer.Draw(list); });
    };
    if (renderer.isCutByMasks) {
        // Drawn anew each frame, once per piece, since the remembered state does not tell where
        // the masks were.
        std::ranges::for_each(AroundMasks(item.state.clip), drawWithin);
        return;
    }
    if (!repeatsUnchanged) {
        drawWithin(item.state.clip);
        return;
    }
    Renderer::Drawn& drawn = renderer.drawn;
    const int first = static_cast<int>(mesh.points.size());
    bool isSame = false;
    Guarded([&] {
        // The remembered points are places in `lastMesh`, so a record from an older frame must not
        // match.
        isSame = mayRepeat && drawn.frame == lastFrame && drawn.state == item.state && renderer.LooksAsRemembered();
    });
    if (isSame) {
        list.Repeat(lastMesh, drawn.firstPoint, drawn.pointCount);
        drawn = {thisFrame, item.state, first, drawn.pointCount};
        ++repeated;
        return;
    }
    // Stays -1 if the drawing below does not finish, so that the next frame draws afresh.
    drawn.frame = -1;
    bool isDrawn = false;
    list.state = item.state;
    Guarded([&] {
        renderer.Draw(list);
        renderer.RememberLook();
        isDrawn = true;
    });
    if (isDrawn) {
        drawn = {thisFrame, item.state, first, static_cast<int>(mesh.points.size()) - first};
    }
}

// Cuts each mask out of every piece left so far. From an area of 0 to 10 both ways, a hole at 4 to
// 6 leaves full-width strips at y 0 to 4 and 6 to 10, and between them x 0 to 4 and 6 to 10. The
// pieces do not overlap, so nothing translucent is blended twice. An area wholly covered yields
// none.
std::vector<Rect> FrameDrawer::AroundMasks(const Rect& area) const {
    // Masks that touch must not leave a sliver between them.
    constexpr float Sliver = 1e-3f;
    std::vector<Rect> pieces{area};
    for (const Rect& mask : masks) {
        for (const Rect& piece : std::exchange(pieces, {})) {
            const Rect hole = piece.Intersection(mask);
            if (hole.IsEmpty()) {
                pieces.push_back(piece);
                continue;
            }
            const std::array rest{Rect{piece.min, {piece.max.x, hole.min.y}},
                                  Rect{{piece.min.x, hole.max.y}, piece.max},
                                  Rect{{piece.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                                  Rect{{hole.max.x, hole.min.y}, {piece.max.x, hole.max.y}}};
            std::ranges::copy_if(rest, std::back_inserter(pieces),
                                 [](const Rect& part) { return std::min(part.Size().x, part.Size().y) > Sliver; });
        }
    }
    return pieces;
}

} // namespace purrlark
