#pragma once

namespace purrlark {

/// The kinds of possible move. "Pre" kinds would make that special; "With" kinds involve that special or obstacle.
/// VoH is a line exploder, VH the cross exploder, PL the Purrlark special.
enum class PreComboType {
    Plain, ///< Never satisfied.
    PreVoH,
    PreVH,
    PrePL,
    PreBomb,
    WithBomb,
    WithVoH,
    WithVH,
    WithPL,
    WithWaffle,
    WithLightBox,
    WithBox,
    WithCake,                   ///< Never satisfied: the level looks for cakes itself.
    WithCakeAndCustomAsSwaping, ///< Never satisfied.
    WithChain,
    None,     ///< Any move.
    OnlyBomb, ///< A bomb by itself, to be tapped.
    WithYogurt,
    WithCoffee,
    WithFodder
};

enum class PreComboFoundAlgorithm {
    A, ///< The moving piece arrives at the end of a pair.
    B  ///< The moving piece fills the gap between two.
};

} // namespace purrlark
