#pragma once

#include "data/types/MarkEffectType.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// Sorting orders of what is drawn over the board.
struct EffectOrder {
    static constexpr int CellFrame = 100;
    static constexpr int Burst = 120;
    static constexpr int Blast = 140;
    static constexpr int Paw = 160;
    static constexpr int Banner = 250;
    static constexpr int FlyingMeal = 300;
    static constexpr int FlyingReward = 650;
};

/// The template of a pooled board effect, which deactivates itself once it has played.
Template MarkEffectTemplate(MarkEffectType type);

} // namespace purrlark
