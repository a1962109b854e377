#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

struct AutoSynchronizationSettings {
    /// Replaced at start-up by the player's choice.
    bool IsActive = false;
    /// First-time victories between automatic cloud saves.
    int EachLevelCount = 0;

    void Fields(Archive& archive) {
        archive.Field("IsActive", IsActive);
        PURRLARK_BOUNDED(archive, EachLevelCount, 0, 100);
    }
};

} // namespace purrlark
