#pragma once

namespace purrlark {

/// The city behind the cats, the cloth under the board, and what clips pieces to it.
void AddLevelScenery();

} // namespace purrlark
