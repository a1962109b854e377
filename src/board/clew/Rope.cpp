/*
 * Builds a hanging rope out of physics bodies and draws it as a line, as sprites or as both.
 * UpdateRope() is called again and again as the far end moves: it works out how many segments the
 * distance needs, and AddSegment() lays each missing one and hinges it to the one before.
 * UpdateEndJoint() then ties the ends to fixed points or releases them. Update() reads the joints
 * back each frame, so the line follows wherever the physics has swung the chain.
 */
#include "board/clew/Rope.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/HingedBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {

void Rope::Wake() {
    lr = object().Get<LineRenderer>();
    // The line is switched on or off only here, so visualType has to be set before the rope wakes.
    lr->SetEnabled(visualType != VisualType::Sprites);
}

void Rope::Update() {
    if (!lr->IsEnabled()) {
        return;
    }
    lr->points.clear();
    // Absent pins add no point. Three segments pinned at both ends give four points: a pin, two
    // joints and a pin.
    const auto addPoint = [this](const HingeJoint* joint) {
        if (joint != nullptr) {
            lr->points.push_back(joint->object().ToWorld().Point(joint->anchor));
        }
    };
    addPoint(firstPin);
    std::ranges::for_each(joints, addPoint);
    addPoint(lastPin);
}

void Rope::SetSortingOrder(int ropeIndex) {
    lr->order += ropeIndex;
    sortingShift += ropeIndex;
}

int Rope::CountSegments(float length) const {
    // Spacing() must be above zero, so segmentHeight has to be set first. At a spacing of 0.5, a
    // length of 1.3 is 2.6 segments: Shrink lays 2, the other modes 3. A length of 1.2 is 2.4, and
    // only Extend lays 3.
    const float count = length / Spacing();
    switch (OverflowMode) {
    case LineOverflowMode::Shrink: return ToInt(count);
    case LineOverflowMode::Extend: return ToInt(std::ceil(count));
    default: return RoundToInt(count);
    }
}

void Rope::UpdateRope(Vec2 start, Vec2 end) {
    if (SegmentsPrefabs.empty()) {
        Log::Warning("Rope Segments Prefabs is Empty");
        return;
    }
    const int count = CountSegments(Distance(start, end));
    // A rope too short for one segment has no front() or back() to pin.
    if (count == 0) {
        return;
    }

    const Vec2 step = (end - start).Normalized() * Spacing();
    const int prefabCount = static_cast<int>(SegmentsPrefabs.size());
    for (int prefab = 0; std::ssize(segments) < count;) {
        prefab = SegmentsMode == SegmentSelectionMode::Random ? Random::Decoration().Range(0, prefabCount)
                                                              : (prefab + 1) % prefabCount;
        // The half puts the centre in the middle of its stretch: at a spacing of 0.5 the centres
        // lie 0.25, 0.75 and 1.25 from the start. The picture runs along y, hence the 90 degrees
        // taken off the angle.
        const Vec2 position = start + step * (static_cast<float>(segments.size()) + 0.5f);
        AddSegment(SegmentsPrefabs[prefab], position, AngleOf(step) - 90);
    }
    UpdateEndJoint(firstPin, HangFirstSegment, *segments.front(), start);
    UpdateEndJoint(lastPin, HangLastSegment, *segments.back(), end);
}

void Rope::AddSegment(const Template& source, Vec2 position, float angle) {
    const auto buildInPlace = [&](Object& object) {
        object.SetLocalPosition(position);
        object.SetRotation(angle);
        source(object);
    };
    Object& segment = Object::Instantiate(buildInPlace, fmt::format("Segment_{}", segments.size()), &object());
    SpriteRenderer& picture = *segment.Get<SpriteRenderer>();
    picture.SetEnabled(visualType != VisualType::LineRenderer);
    picture.order += sortingShift;

    HingedBody* body = segment.Get<HingedBody>();
    if (body == nullptr) {
        body = &segment.Add<HingedBody>();
    }
    // The joint is made before the new body joins the list, while back() is still its predecessor.
    if (!segments.empty()) {
        AddJoint(*segments.back(), *body);
    }
    segments.emplace_back(body);
}

void Rope::AddJoint(HingedBody& previousSegment, HingedBody& segment) {
    auto& joint = segment.object().Add<HingeJoint>();
    joint.connectedBody = previousSegment;
    // Both anchors name the same spot, halfway between the two centres: the lower end of the new
    // segment and the upper end of the previous one.
    joint.anchor = {0, -Spacing() / 2};
    joint.connectedAnchor = {0, Spacing() / 2};
    if (useBendLimit) {
        joint.limits = {static_cast<float>(-bendLimit), static_cast<float>(bendLimit)};
    }
    joint.Connect();
    joints.emplace_back(joint);
}

void Rope::UpdateEndJoint(Ref<HingeJoint>& joint, bool hangs, HingedBody& segment, Vec2 point) {
    // As the chain grows its last segment changes, so the pin has to move. It is destroyed at once
    // because the next test relies on the reference being empty. A pin already on the right
    // segment stays, with its old point.
    if (joint && (!hangs || &joint->object() != &segment.object())) {
        joint->DestroyNow();
    }
    if (hangs && !joint) {
        joint = segment.object().Add<HingeJoint>();
        joint->connectedAnchor = point;
        joint->anchor = segment.object().ToWorld().InversePoint(point);
        joint->Connect();
    }
}

} // namespace purrlark
