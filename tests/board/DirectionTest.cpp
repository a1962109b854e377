/*
 * Checks that turning a direction matches turning its vector, and how a drag becomes a direction.
 */
#include "board/Direction.h"

#include <gtest/gtest.h>

#include "engine/core/Enum.h"

namespace purrlark {
namespace {

TEST(DirectionTest, TurnsAgreeWithTheVectors) {
    for (const Direction direction : DirectionMethods::AllWithDiagonal()) {
        SCOPED_TRACE(EnumName(direction));
        const Vec2 vector = DirectionMethods::ToVector(direction);
        EXPECT_EQ(DirectionMethods::ToVector(DirectionMethods::Inverse(direction)), -vector);
        // A quarter turn clockwise with y pointing up: right (1, 0) becomes down (0, -1).
        EXPECT_EQ(DirectionMethods::ToVector(DirectionMethods::Rotate90(direction)), (Vec2{vector.y, -vector.x}));
        EXPECT_EQ(DirectionMethods::RotateMinus90(DirectionMethods::Rotate90(direction)), direction);
    }
    // A value outside the enum turns into None instead of failing, while None has no vector and
    // throws.
    EXPECT_EQ(DirectionMethods::Inverse(static_cast<Direction>(-1)), Direction::None);
    EXPECT_ANY_THROW(DirectionMethods::ToVector(Direction::None));
}

TEST(DirectionTest, ADragMustPassTheDeadZoneAndATieIsHorizontal) {
    EXPECT_EQ(DirectionMethods::Calculate({}, {0.3f, 0.3f}, 0.2f), Direction::Right);
    // A drag exactly as long as the dead zone does not pass it.
    EXPECT_EQ(DirectionMethods::Calculate({}, {0.2f, 0}, 0.2f), Direction::None);
    EXPECT_EQ(DirectionMethods::Calculate({}, {0.1f, -0.5f}, 0), Direction::Down);
}

} // namespace
} // namespace purrlark
