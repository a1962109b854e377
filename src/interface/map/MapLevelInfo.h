#pragma once

#include <vector>

#include "data/progress/ProgressFile.h"
#include "data/types/LevelMechanicType.h"
#include "data/types/LevelModeType.h"

namespace purrlark {

/// What the map knows about a level. A placeholder hands it on to the button that replaces it.
struct MapLevelInfo {
    int levelIndex = 0;
    /// What a victory opens.
    std::vector<int> nextLevels;
    /// The last level of its city.
    bool isFinal = false;
    bool IsBonusCityLevel = false;
    LevelModeType mode = LevelModeType::None;
    LevelMechanicType usingMechanics{};

    /// The number that the player sees: the bonus city counts from 1 again.
    int ShownNumber() const { return levelIndex < ProgressFile::FirstBonusLevel ? levelIndex : levelIndex % 100; }
};

} // namespace purrlark
