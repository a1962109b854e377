#pragma once

namespace purrlark {

/// The scene "Level", for the level that SerializeManager names.
void BuildLevelScene();

} // namespace purrlark
