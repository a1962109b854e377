#pragma once

#include <vector>

#include "data/types/LevelMechanicType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/storage/Record.h"

namespace purrlark {

struct MechanicComplexitySetting {
    LevelMechanicType type{};
    float complexity = 0;

    PURRLARK_RECORD(type, complexity)
};

struct OrderTypeComplexitySetting {
    SimpleMarkType type{};
    float complexity = 0;

    PURRLARK_RECORD(type, complexity)
};

struct ComplexityCalculatorSettings {
    /// The weights of the score's four parts.
    float geometryComplexityFactor = 1;
    float mechanicsComplexityFactor = 1;
    float conditionsComplexityFactor = 1;
    float ordersComplexityFactor = 1;

    float blockersRatioFactor = 2;
    /// For each separate zone of the board after the first.
    float aloneZoneFactor = 0.2f;
    float maxMechanicsComplexity = 120;

    /// From 0 to 1 these span 5 to 12 foods, 1 to 10 order lines, and 1 to 4 mechanics.
    Curve numMarkTypesFactorCurve;
    Curve numVisitorsFactorCurve;
    Curve mechanicsCountFactorCurve;

    std::vector<MechanicComplexitySetting> mechanicComplexity;
    std::vector<OrderTypeComplexitySetting> orderTypeComplexity;

    /// Throws for a mechanic that is not listed.
    float GetMechanicComplexity(LevelMechanicType type) const;
    /// 1 for a food that is not listed.
    float GetOrderTypeComplexity(SimpleMarkType type) const;

    PURRLARK_RECORD(geometryComplexityFactor, mechanicsComplexityFactor, conditionsComplexityFactor,
                    ordersComplexityFactor, blockersRatioFactor, aloneZoneFactor, maxMechanicsComplexity,
                    numMarkTypesFactorCurve, numVisitorsFactorCurve, mechanicsCountFactorCurve, mechanicComplexity,
                    orderTypeComplexity)
};

} // namespace purrlark
