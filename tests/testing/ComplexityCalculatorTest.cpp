/*
 * Checks the complexity figures of a small fixed level: its counts and geometry, the sum of the
 * score's parts, and inputs that could make a divisor zero. Each test gets a fixture of its own,
 * so what one changes does not reach the next.
 */
#include "testing/ComplexityCalculator.h"

#include <gtest/gtest.h>

#include "data/level/LevelSettings.h"
#include "testing/ComplexityCalculatorSettings.h"

namespace purrlark {
namespace {

class ComplexityCalculatorTest : public testing::Test {
protected:
    ComplexityCalculatorTest() {
        level.usingMarks = {{SimpleMarkType::Fish, 50}, {SimpleMarkType::Milk, 100}};
        level.orderPairs = {{SimpleMarkType::Fish, 125}};
    }

    float Score() const { return ComplexityCalculator::CalculateComplexityScore(level, settings); }

    LevelSettings level;
    ComplexityCalculatorSettings settings;
};

TEST_F(ComplexityCalculatorTest, CountsPlacesAndZonesWithoutTheFirstPosition) {
    EXPECT_EQ(ComplexityCalculator::CalculatePreComboPlacesCount(level), ComplexityCalculator::MaxPreComboPlaces);
    EXPECT_EQ(ComplexityCalculator::CalculateAloneZonesCount(level), 1);

    // The fifth row is all holes but for its first position.
    level.exceptCellIndexes = {37, 38, 39, 40, 41, 42, 43, 44};
    // Cell 36 still lies between the two halves, yet they count as two zones.
    EXPECT_EQ(ComplexityCalculator::CalculateAloneZonesCount(level), 2);

    level.rowsCount = {1, 1, 1};
    EXPECT_FLOAT_EQ(ComplexityCalculator::CalculateGeometryComplexity(level, settings), 0.8f);
}

TEST_F(ComplexityCalculatorTest, AddsUpItsParts) {
    // Conditions: 1 - (150 / 200 + 50 / 100) / 2 = 0.375, whose half goes to 0.38. Orders: 125 of 250.
    EXPECT_FLOAT_EQ(Score(), 0.88f);

    level.wallDownIndexes = {3};
    // Without the two settings below, a wall throws instead of counting as nothing.
    EXPECT_THROW(Score(), std::runtime_error);
    settings.mechanicComplexity = {{LevelMechanicType::Wall, 30}};
    settings.mechanicsCountFactorCurve = {{{0, 1}}};
    // The wall adds 0.25 to the 0.88 above.
    EXPECT_FLOAT_EQ(Score(), 1.13f);
}

TEST_F(ComplexityCalculatorTest, NeverDividesByZero) {
    settings.maxMechanicsComplexity = 0;
    level.rowsCount.clear();
    EXPECT_TRUE(std::isfinite(Score()));
    level.orderPairs.clear();
    // An equality check, so Invalid has to be a value that equals itself, which NaN does not.
    EXPECT_EQ(Score(), ComplexityCalculator::Invalid);
}

} // namespace
} // namespace purrlark
