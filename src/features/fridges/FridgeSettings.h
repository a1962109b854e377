#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// Each curve turns an even draw from 0 to 1 into a share of its range.
struct FridgeSettings {
    int fishCountMin = 0;
    int fishCountMax = 0;
    Curve fishCountProbabilityFunction;
    int bonusCountMin = 0;
    int bonusCountMax = 0;
    Curve bonusCountProbabilityFunction;
    /// These scale only what is drawn above the minimum.
    float pawBonusCountMultiplier = 1;
    float bombBonusCountMultiplier = 1;
    float purrlarkBonusCountMultiplier = 1;

    PURRLARK_RECORD(fishCountMin, fishCountMax, fishCountProbabilityFunction, bonusCountMin, bonusCountMax,
                    bonusCountProbabilityFunction, pawBonusCountMultiplier, bombBonusCountMultiplier,
                    purrlarkBonusCountMultiplier)
};

} // namespace purrlark
