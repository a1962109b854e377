#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// One item of a shop.
struct ConsumableItemSettings {
    /// In goldfish.
    int Cost = 0;
    int Count = 0;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, Cost, Count);
        archive.Require(Cost > 0, "Cost", "must be positive");
        archive.Require(Count > 0, "Count", "must be positive");
    }
};

} // namespace purrlark
