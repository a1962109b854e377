#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// Each curve turns an even draw from 0 to 1 into a share of its range.
struct FridgeSettings {
    int fishCountMin = 40;
    int fishCountMax = 240;
    Curve fishCountProbabilityFunction;
    int bonusCountMin = 1;
    int bonusCountMax = 3;
    Curve bonusCountProbabilityFunction;
    /// These scale only what is drawn above the minimum.
    float pawBonusCountMultiplier = 1;
    float bombBonusCountMultiplier = 1;
    float purrlarkBonusCountMultiplier = 1;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, fishCountMin, 1, 10'000);
        PURRLARK_BOUNDED(archive, fishCountMax, 1, 10'000);
        PURRLARK_BOUNDED(archive, fishCountProbabilityFunction, 0, 1);
        PURRLARK_BOUNDED(archive, bonusCountMin, 1, 100);
        PURRLARK_BOUNDED(archive, bonusCountMax, 1, 100);
        PURRLARK_BOUNDED(archive, bonusCountProbabilityFunction, 0, 1);
        PURRLARK_BOUNDED(archive, pawBonusCountMultiplier, 0, 10);
        PURRLARK_BOUNDED(archive, bombBonusCountMultiplier, 0, 10);
        PURRLARK_BOUNDED(archive, purrlarkBonusCountMultiplier, 0, 10);
        // A range needs its curve, or every fridge holds the least.
        archive.Require(fishCountMax == fishCountMin || !fishCountProbabilityFunction.keys.empty(),
                        "fishCountProbabilityFunction", "needs a key");
        archive.Require(bonusCountMax == bonusCountMin || !bonusCountProbabilityFunction.keys.empty(),
                        "bonusCountProbabilityFunction", "needs a key");
        archive.Require(fishCountMax >= fishCountMin, "fishCountMax", "is below fishCountMin");
        archive.Require(bonusCountMax >= bonusCountMin, "bonusCountMax", "is below bonusCountMin");
    }
};

} // namespace purrlark
