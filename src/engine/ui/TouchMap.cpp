/*
 * Walks the tree from the root once, on construction, and records each live target with a sorting
 * key and the clip that applies to it. Sorting by key puts the targets in drawing order, and At()
 * searches them from the back for the topmost hit. Entries hold plain pointers into the scene.
 */
#include "engine/ui/TouchMap.h"

#include "engine/render/Renderer.h"
#include "engine/ui/TouchTarget.h"
#include "engine/ui/UiRect.h"

namespace purrlark {

TouchMap::TouchMap() {
    Collect(Object::Root(), {}, Camera::WorldBounds);
    std::ranges::sort(entries, {}, &Entry::depth);
}

// Depth and clip are passed by value, so what a group adds reaches its descendants but not its
// siblings.
void TouchMap::Collect(const Object& object, std::vector<int> depth, Rect clip) {
    const auto* touchGroup = object.Get<TouchGroup>();
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.IsActive() || (touchGroup != nullptr && !touchGroup->blocksTouches)) {
        return;
    }
    const int place = ++visited;
    for (const auto& component : object.Components()) {
        auto* group = dynamic_cast<RenderGroup*>(component.get());
        if (group == nullptr || !group->IsEnabled()) {
            continue;
        }
        // Lets a layout group place its children before they are visited and its clip is measured.
        group->Prepare();
        if (group->order) {
            // Keys compare number by number: {2, 3, 0, 5} lies above {1, 9} and below {2, 3, 1,
            // 4}. A group that overrides sorting drops the outer pairs and competes at the top
            // level.
            depth.resize(group->overridesSorting ? 0 : depth.size());
            depth.insert(depth.end(), {*group->order, place});
        }
        if (group->clip) {
            // Nested clips intersect, so an inner one can't reveal what an outer one hides.
            clip = clip.Intersection(BoundsOf(*group->clip, object.ToWorld()));
        }
    }

    if (auto* target = object.Get<TouchTarget>(); target != nullptr && target->IsLive()) {
        const auto* renderer = object.Get<Renderer>();
        entries.push_back({depth, target, clip});
        // The place is unique, so it settles equal orders: the object visited later lies on top.
        entries.back().depth.insert(entries.back().depth.end(), {renderer != nullptr ? renderer->order : 0, place});
    }
    for (const Object* child : object.Children()) {
        Collect(*child, depth, clip);
    }
}

TouchTarget* TouchMap::At(Vec2 point) const {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [point](const Entry& entry) {
        const auto* rect = entry.target->object().Get<UiRect>();
        return rect != nullptr && entry.clip.Contains(point) && rect->Contains(point);
    });
    return found != entries.rend() ? found->target : nullptr;
}

std::vector<TouchTarget*> TouchMap::Targets() const {
    std::vector<TouchTarget*> targets;
    for (const Entry& entry : entries) {
        targets.push_back(entry.target);
    }
    return targets;
}

} // namespace purrlark
