#pragma once

#include <vector>

#include "data/progress/ProgressFile.h"
#include "data/utilities/ListExtensions.h"
#include "engine/storage/Record.h"

namespace purrlark {

struct RateGameSettings {
    /// The levels after which the game may ask for a rating.
    std::vector<int> levelIndexesForShowing;

    bool Contains(int levelIndex) const { return purrlark::Contains(levelIndexesForShowing, levelIndex); }

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, levelIndexesForShowing, 1, ProgressFile::MainLevelCount);
    }
};

} // namespace purrlark
