#pragma once

namespace purrlark {

/// Whether a type of piece is dealt at the start, drops in during play, or both.
enum class MarkSpawnType {
    Both,
    OnStart,
    InProcess,
};

} // namespace purrlark
