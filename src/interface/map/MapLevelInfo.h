#pragma once

#include <vector>

#include "data/progress/ProgressFile.h"
#include "data/types/LevelMechanicType.h"
#include "data/types/LevelModeType.h"

namespace purrlark {

/// The number that the player sees: the bonus city counts from 1 again.
constexpr int ShownLevelNumber(int levelIndex) {
    return levelIndex < ProgressFile::FirstBonusLevel ? levelIndex : levelIndex % 100;
}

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
};

} // namespace purrlark
