#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// One item of a shop.
struct ConsumableItemSettings {
    /// In goldfish.
    int Cost = 0;
    int Count = 0;

    PURRLARK_RECORD(Cost, Count)
};

} // namespace purrlark
