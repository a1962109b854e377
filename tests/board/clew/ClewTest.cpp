/*
 * Checks the clew's speed for several combination sizes, and how many segments a rope lays in each
 * overflow mode.
 */
#include "board/clew/Clew.h"

#include <gtest/gtest.h>

#include "board/clew/Rope.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace purrlark {
namespace {

TEST(ClewTest, ALargeCombinationRaisesTheSpeedUpToItsLimit) {
    // Ten pieces give 8 and fourteen give 9.6, while forty show the cap of 12.
    for (const auto& [pieces, speed] : {std::pair(10, 8.0f), {14, 9.6f}, {40, 12.0f}}) {
        Clew clew;
        clew.CalculateSpeed(pieces);
        EXPECT_FLOAT_EQ(clew.forwardSpeed, speed);
    }
}

TEST(ClewTest, ARopeIsLaidInWholeSegmentsAndHangsFromItsEnds) {
    using enum Rope::LineOverflowMode;
    World world;
    // The final length is 2.6 segments: Round and Extend lay 3, Shrink lays 2.
    for (const auto& [mode, segments] : {std::pair(Round, 3u), {Shrink, 2u}, {Extend, 3u}}) {
        Object& object = Object::Create("Rope");
        const auto& line = object.Add<LineRenderer>();
        auto& rope = object.Add<Rope>();
        rope.SegmentsPrefabs = {[](Object& segment) { segment.Add<SpriteRenderer>(); }};
        rope.segmentHeight = 1;
        rope.OverflowMode = mode;
        rope.HangFirstSegment = true;
        rope.UpdateRope({}, {1.2f, 0});
        rope.HangLastSegment = true;
        // The second call lengthens the same rope, so segments left from the first must not be
        // counted twice.
        rope.UpdateRope({}, {2.6f, 0});
        world.Tick();

        EXPECT_EQ(object.Children().size(), segments);
        // Each segment adds one point after the starting one.
        ASSERT_EQ(line.points.size(), segments + 1);
        EXPECT_NEAR(line.points.front().x, 0, 1e-4f);
        EXPECT_NEAR(line.points.back().x, 2.6f, 1e-4f);
    }
}

} // namespace
} // namespace purrlark
