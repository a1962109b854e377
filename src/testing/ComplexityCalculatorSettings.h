#pragma once

#include <vector>

#include "data/types/LevelMechanicType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/storage/Record.h"

namespace purrlark {

struct MechanicComplexitySetting {
    LevelMechanicType type{};
    float complexity = 0;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, type);
        PURRLARK_BOUNDED(archive, complexity, 0, 200);
    }
};

struct OrderTypeComplexitySetting {
    SimpleMarkType type{};
    float complexity = 0;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, type);
        PURRLARK_BOUNDED(archive, complexity, 0, 100);
    }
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

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, geometryComplexityFactor, 0, 10);
        PURRLARK_BOUNDED(archive, mechanicsComplexityFactor, 0, 10);
        PURRLARK_BOUNDED(archive, conditionsComplexityFactor, 0, 10);
        PURRLARK_BOUNDED(archive, ordersComplexityFactor, 0, 10);
        PURRLARK_BOUNDED(archive, blockersRatioFactor, 0, 10);
        PURRLARK_BOUNDED(archive, aloneZoneFactor, 0, 10);
        // The mechanics' part is divided by it.
        PURRLARK_BOUNDED(archive, maxMechanicsComplexity, 1, 1000);
        // Each curve is read from 0 to 1, and scales a part of the score.
        PURRLARK_BOUNDED(archive, numMarkTypesFactorCurve, 0, 10);
        PURRLARK_BOUNDED(archive, numVisitorsFactorCurve, 0, 10);
        PURRLARK_BOUNDED(archive, mechanicsCountFactorCurve, 0, 10);
        PURRLARK_FIELDS(archive, mechanicComplexity, orderTypeComplexity);
    }
};

} // namespace purrlark
