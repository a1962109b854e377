#pragma once

#include "data/settings/ConsumableItemSettings.h"

namespace purrlark {

/// All that goldfish buy in the shops and the offers.
struct ShopSettings {
    ConsumableItemSettings bomb;
    ConsumableItemSettings purrlark;
    ConsumableItemSettings paw;
    ConsumableItemSettings fridge;
    ConsumableItemSettings oneLife;
    ConsumableItemSettings allLives;
    ConsumableItemSettings infiniteLives;

    /// The continuation of a level: its price, and what it adds.
    int continueCost = 9;
    int stepsToAddCount = 5;
    int secondsToAddCount = 25;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, bomb, purrlark, paw, fridge, oneLife, allLives, infiniteLives, continueCost,
                        stepsToAddCount, secondsToAddCount);
        archive.Require(continueCost > 0, "continueCost", "must be positive");
    }
};

} // namespace purrlark
