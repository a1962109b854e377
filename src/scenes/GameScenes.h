#pragma once

namespace purrlark {

/// Registers every scene of the game with the current world. The first is the one that the game starts in.
void RegisterGameScenes();

} // namespace purrlark
