#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

class HingeJoint;
class HingedBody;
class LineRenderer;

/// A chain of hinged segments that only ever grows. Its object must lie unturned and unscaled on the world's origin.
class Rope final : public Component {
public:
    enum class VisualType { LineRenderer, Sprites, Both };
    enum class SegmentSelectionMode { RoundRobin, Random };
    /// How a length becomes a whole number of segments: to the nearest, down or up.
    enum class LineOverflowMode { Round, Shrink, Extend };

    VisualType visualType = VisualType::LineRenderer;
    /// Each puts a SpriteRenderer on its object, with the rope running along y.
    std::vector<Template> SegmentsPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    /// The height of a segment's picture, in world units. Segments lie that times 1 + `overlapFactor` apart.
    float segmentHeight = 0;
    float overlapFactor = 0;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    bool HangLastSegment = false;

    /// Draws it that many orders higher.
    void SetSortingOrder(int ropeIndex);
    /// Lays the segments still missing on the line between the two points, then pins or frees the ends.
    void UpdateRope(Vec2 start, Vec2 end);

private:
    void Wake() override;
    void Update() override;

    float Spacing() const { return segmentHeight * (1 + overlapFactor); }
    int CountSegments(float length) const;
    void AddSegment(const Template& source, Vec2 position, float angle);
    void AddJoint(HingedBody& previousSegment, HingedBody& segment);
    void UpdateEndJoint(Ref<HingeJoint>& joint, bool hangs, HingedBody& segment, Vec2 point);

    Ref<LineRenderer> lr;
    int sortingShift = 0;
    std::vector<Ref<HingedBody>> segments;
    /// Between the segments, in their order.
    std::vector<Ref<HingeJoint>> joints;
    Ref<HingeJoint> firstPin;
    Ref<HingeJoint> lastPin;
};

} // namespace purrlark
