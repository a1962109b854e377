#pragma once

#include <fmt/core.h>

#include <array>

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
        PURRLARK_FIELDS(archive, bomb, purrlark, paw, fridge, oneLife, allLives, infiniteLives);
        PURRLARK_BOUNDED(archive, continueCost, 1, ConsumableItemSettings::MostCost);
        PURRLARK_BOUNDED(archive, stepsToAddCount, 1, 50);
        PURRLARK_BOUNDED(archive, secondsToAddCount, 1, 300);
        // An item that is left out would be given away. The fridge and the lives are one each, as their cards say.
        struct Item {
            const char* key;
            const ConsumableItemSettings& item;
            bool isSingle;
        };
        for (const auto& [key, item, isSingle] : std::array<Item, 7>{{{"bomb", bomb, false},
                                                                      {"purrlark", purrlark, false},
                                                                      {"paw", paw, false},
                                                                      {"fridge", fridge, true},
                                                                      {"oneLife", oneLife, true},
                                                                      {"allLives", allLives, false},
                                                                      {"infiniteLives", infiniteLives, true}}}) {
            archive.Require(item.Count > 0, key, "every item needs a price and a count");
            archive.Require(!isSingle || item.Count == 1, fmt::format("{}.Count", key), "must be 1");
        }
    }
};

} // namespace purrlark
