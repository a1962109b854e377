/*
 * Rates a level by four parts, its geometry, mechanics, conditions and orders, each rounded and
 * then weighted by the settings into one score. The geometry is measured on a BoardShape built
 * from the level; the other parts read the level's lists directly and scale them by curves or
 * fixed ranges. Nothing is kept between calls, so each part can also be asked for alone.
 */
#include "testing/ComplexityCalculator.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "data/level/LevelSettings.h"
#include "testing/BoardShape.h"
#include "testing/ComplexityCalculatorSettings.h"

namespace purrlark {
namespace {

/// Rows and positions.
using Cells = std::set<std::pair<int, int>>;

Cells CellsOf(const BoardShape& shape) {
    Cells cells;
    for (int row = 0; row < shape.RowCount(); ++row) {
        for (int position = 0; position < shape.RowLength(row); ++position) {
            if (shape.IsCell(row, position)) {
                cells.emplace(row, position);
            }
        }
    }
    return cells;
}

// Erases a cell and all that connect to it by their sides; diagonal neighbours do not join.
// Erasing before the calls stops the recursion from coming back, and coordinates off the board end
// it because they are not in the set.
void EraseZone(Cells& cells, int i, int j) {
    if (cells.erase({i, j}) > 0) {
        EraseZone(cells, i - 1, j);
        EraseZone(cells, i + 1, j);
        EraseZone(cells, i, j - 1);
        EraseZone(cells, i, j + 1);
    }
}

bool IsValid(const LevelSettings& level) {
    return !level.orderPairs.empty() && !level.usingMarks.empty();
}

// By default nearbyint sends exact halves to the even neighbour: 0.125 becomes 0.12, not 0.13.
float Rounded(float value) {
    return std::nearbyint(value * 100) / 100;
}

float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

// The sign of the stored number is dropped, so a type and its negative are taken as the same.
SimpleMarkType TypeOf(const MarkTypePair& custom) {
    return static_cast<SimpleMarkType>(std::abs(custom.Type));
}

bool IsNeeded(const LevelSettings& level, SimpleMarkType food) {
    return std::ranges::any_of(level.orderPairs, [&](const OrderPair& order) {
        // Only the first test looks at the food. The others concern the order and the level alone,
        // so a single honey cat, waffles, cake or fodder order makes every food needed.
        return order.Type == food || order.isHoneyCat() || order.isWafflesOrder() || order.isCakeOrder() ||
               order.Type == SimpleMarkType::Fodder ||
               level.ScanCustomMarks([&](const MarkTypePair& custom) { return TypeOf(custom) == order.Type; });
    });
}

/// The deal's weights for some of its foods, against what they would be if all were normal.
struct Weights {
    float sum = 0;
    float max = 0;

    // Both sums grow together, so sum / max is 1 when each food has the normal weight and less
    // when foods are dealt more rarely on average.
    void Add(const MarkConfigData& food) {
        sum += static_cast<float>(food.probabilityModifier);
        max += MarkConfigData::NormalWeight;
    }
};

struct DealWeights {
    Weights used;
    Weights needed;
};

DealWeights CalculateMarkProbFactorSumAndMax(const LevelSettings& level) {
    DealWeights weights;
    for (const MarkConfigData& food : level.usingMarks) {
        weights.used.Add(food);
        if (IsNeeded(level, food.type)) {
            weights.needed.Add(food);
        }
    }
    return weights;
}

float GetSumMechanicsComplexity(const LevelSettings& level, const ComplexityCalculatorSettings& settings) {
    float sum = 0;
    for (const LevelMechanicType mechanic : FlagValues<LevelMechanicType>()) {
        // A mechanic adds its complexity once, however much of the board it covers. One that is
        // present but not listed in the settings makes the whole rating throw.
        if (level.ScanForMechanic(mechanic)) {
            sum += settings.GetMechanicComplexity(mechanic);
        }
    }
    return sum;
}

float GetMechanicsCountFactor(const LevelSettings& level, const ComplexityCalculatorSettings& settings) {
    // The curve is read at the count's place between 1 and 4: two mechanics give (2 - 1) / (4 -
    // 1), a third of the way.
    return settings.mechanicsCountFactorCurve.Evaluate(InverseLerp(1, 4, level.GetMechanicsCount()));
}

float GetNumMarkTypesFactor(const LevelSettings& level, const ComplexityCalculatorSettings& settings) {
    return settings.numMarkTypesFactorCurve.Evaluate(InverseLerp(5, 12, static_cast<float>(level.usingMarks.size())));
}

float GetNumVisitorsFactor(const LevelSettings& level, const ComplexityCalculatorSettings& settings) {
    return settings.numVisitorsFactorCurve.Evaluate(InverseLerp(1, 10, static_cast<float>(level.orderPairs.size())));
}

} // namespace

float ComplexityCalculator::CalculateComplexityScore(const LevelSettings& level,
                                                     const ComplexityCalculatorSettings& settings) {
    if (!IsValid(level)) {
        return Invalid;
    }
    return Rounded(CalculateGeometryComplexity(level, settings) * settings.geometryComplexityFactor +
                   CalculateMechanicsComplexity(level, settings) * settings.mechanicsComplexityFactor +
                   CalculateConditionsComplexity(level, settings) * settings.conditionsComplexityFactor +
                   CalculateOrdersComplexity(level, settings) * settings.ordersComplexityFactor);
}

float ComplexityCalculator::CalculateGeometryComplexity(const LevelSettings& level,
                                                        const ComplexityCalculatorSettings& settings) {
    const auto places = static_cast<float>(CalculatePreComboPlacesCount(level));
    const auto extraZones = static_cast<float>(CalculateAloneZonesCount(level) - 1);
    // A full board in one zone gives 1 - 768 / 768 + 0 = 0. With 384 places in two zones and a
    // zone factor of 0.2 it is 1 - 0.5 + 0.2 = 0.7.
    return Rounded(1 - places / MaxPreComboPlaces + settings.aloneZoneFactor * extraZones);
}

float ComplexityCalculator::CalculateMechanicsComplexity(const LevelSettings& level,
                                                         const ComplexityCalculatorSettings& settings) {
    // A complexity sum of 60 against a maximum of 120 gives 0.5, which the factor for the number
    // of mechanics then scales.
    return Rounded(GetMechanicsCountFactor(level, settings) *
                   Ratio(GetSumMechanicsComplexity(level, settings), settings.maxMechanicsComplexity));
}

float ComplexityCalculator::CalculateConditionsComplexity(const LevelSettings& level,
                                                          const ComplexityCalculatorSettings& settings) {
    const auto [used, needed] = CalculateMarkProbFactorSumAndMax(level);
    // The needed foods are some of the used ones, so this test keeps both divisions below from a
    // zero divisor, also when the level has no foods.
    if (needed.max == 0) {
        return Invalid;
    }
    // One minus the mean of the two ratios: 0.9 for the used foods and 0.7 for the needed ones
    // give 0.2. Weights above normal can make it negative.
    const float scarcity = 1 - 0.5f * (used.sum / used.max + needed.sum / needed.max);
    return Rounded(GetNumVisitorsFactor(level, settings) + GetNumMarkTypesFactor(level, settings) + scarcity +
                   CalculateBlockersRatio(level) * settings.blockersRatioFactor);
}

float ComplexityCalculator::CalculateOrdersComplexity(const LevelSettings& level,
                                                      const ComplexityCalculatorSettings& settings) {
    if (level.orderPairs.empty()) {
        return Invalid;
    }
    float sum = 0;
    for (const OrderPair& order : level.orderPairs) {
        sum += settings.GetOrderTypeComplexity(order.Type) * static_cast<float>(order.Count);
    }
    // Orders for 30 and 20 pieces at complexity 1 sum to 50, which is 50 / 250 = 0.2.
    return Rounded(InverseLerp(0, 250, sum));
}

int ComplexityCalculator::CalculatePreComboPlacesCount(const LevelSettings& level) {
    return IsValid(level) ? BoardShape(level).CountPreComboPlaces() : Invalid;
}

int ComplexityCalculator::CalculateAloneZonesCount(const LevelSettings& level) {
    if (!IsValid(level)) {
        return Invalid;
    }
    int zones = 0;
    for (Cells cells = CellsOf(BoardShape(level)); !cells.empty(); ++zones) {
        // Each pass removes the whole zone of the first cell left, so the passes count the zones.
        // The coordinates are passed by value, as the erasing destroys the pair they come from.
        EraseZone(cells, cells.begin()->first, cells.begin()->second);
    }
    return zones;
}

float ComplexityCalculator::CalculateBlockersRatio(const LevelSettings& level) {
    // A mark that meets several of these conditions still counts as one blocker.
    const auto blockers = std::ranges::count_if(level.customTypeMarkIndexes, [](const MarkTypePair& custom) {
        return custom.isBreakable || custom.isBubbled || custom.isChained || custom.isStatic ||
               TypeOf(custom) == SimpleMarkType::Box || TypeOf(custom) == SimpleMarkType::LightBox;
    });
    // The first row's length stands for every row, and the test for an empty list guards front().
    // With 9 rows of 9, 9 excepted cells and 18 blockers the ratio is 18 / 72 = 0.25.
    const auto positions = level.rowsCount.empty() ? 0 : level.rowsCount.front() * std::ssize(level.rowsCount);
    return Ratio(static_cast<float>(blockers), static_cast<float>(positions - std::ssize(level.exceptCellIndexes)));
}

} // namespace purrlark
