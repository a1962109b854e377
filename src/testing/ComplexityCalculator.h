#pragma once

namespace purrlark {

struct ComplexityCalculatorSettings;
struct LevelSettings;

/// Rates a level file for its designer. The parts are rounded to two decimals. Whatever needs orders and foods gives
/// Invalid for a level without them.
///
/// The first position of each row never counts as a cell here. Recorded scores and the prediction rest on that.
class ComplexityCalculator {
public:
    static constexpr int Invalid = -1;
    /// The places of a full board.
    static constexpr int MaxPreComboPlaces = 768;

    /// The weighted sum of the four parts below.
    static float CalculateComplexityScore(const LevelSettings& level, const ComplexityCalculatorSettings& settings);

    static float CalculateGeometryComplexity(const LevelSettings& level, const ComplexityCalculatorSettings& settings);
    static float CalculateMechanicsComplexity(const LevelSettings& level, const ComplexityCalculatorSettings& settings);
    static float CalculateConditionsComplexity(const LevelSettings& level,
                                               const ComplexityCalculatorSettings& settings);
    static float CalculateOrdersComplexity(const LevelSettings& level, const ComplexityCalculatorSettings& settings);

    /// The places from which a piece could complete a line of three.
    static int CalculatePreComboPlacesCount(const LevelSettings& level);
    /// The separate zones of the board.
    static int CalculateAloneZonesCount(const LevelSettings& level);
    static float CalculateBlockersRatio(const LevelSettings& level);
};

} // namespace purrlark
