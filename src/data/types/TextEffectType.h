#pragma once

namespace purrlark {

/// A banner shown over the board.
enum class TextEffectType {
    None,
    WonderPurr,
    MeowMeowMeow,
    HolyMeow,
    MeowTastic,
    NoMoves,
};

} // namespace purrlark
