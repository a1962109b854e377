#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// One item of a shop.
struct ConsumableItemSettings {
    static constexpr int MostCost = 99999;
    /// A pack larger than this would not fit its card's title.
    static constexpr int MostCount = 99;

    /// In goldfish.
    int Cost = 0;
    int Count = 0;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, Cost, 1, MostCost);
        PURRLARK_BOUNDED(archive, Count, 1, MostCount);
    }
};

} // namespace purrlark
