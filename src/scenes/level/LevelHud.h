#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;

/// What the rest of the level scene wires up.
struct LevelHud {
    Button& pauseButton;
    /// Centres its active children under the board. The super cat's button goes in first, 170 pixels square.
    Object& boosterRow;
};

/// The counters above the cats and the boosters under the board. They become the views of the ScoreRenderer,
/// ScoreManager, TimeModeManager and BonusManager that `main` already has.
LevelHud AddLevelHud(Object& main);

} // namespace purrlark
