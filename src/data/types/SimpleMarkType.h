#pragma once

namespace purrlark {

/// What a piece is. Level files store the numbers, so the order is fixed.
enum class SimpleMarkType {
    Brocolli,
    Cheese,
    Fish,
    Raspberry,
    Meat,
    Milk,
    Yogurt,
    Special,
    LightBox,
    Waffle,
    Honey,
    Fodder,
    Box,
    Mushroom,
    TimeMark,
    Cake,
    None,
};

/// The size of an array with one slot per type, None included.
inline constexpr int SimpleMarkTypeCount = static_cast<int>(SimpleMarkType::None) + 1;

} // namespace purrlark
