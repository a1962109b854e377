#pragma once

#include "engine/core/Flags.h"

namespace purrlark {

/// The mechanics that a level can use, one bit each.
enum class LevelMechanicType {
    Waffle = 1 << 0,
    Honey = 1 << 1,
    Yogurt = 1 << 2,
    Fodder = 1 << 3,
    Cake = 1 << 4,
    Ice = 1 << 5,
    Bubble = 1 << 6,
    Platform = 1 << 7,
    Portal = 1 << 8,
    TimeMark = 1 << 9,
    LightBox = 1 << 10,
    WoodBox = 1 << 11,
    Chain = 1 << 12,
    Wall = 1 << 13,
};

template <>
inline constexpr bool IsFlags<LevelMechanicType> = true;

} // namespace purrlark
