#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "data/types/SimpleMarkType.h"

namespace purrlark {

/// The foods that have a trail and a plate splash of their own, in the order of those templates' children.
inline constexpr std::array MealLooks{
    SimpleMarkType::Brocolli, SimpleMarkType::Cheese, SimpleMarkType::Fish,     SimpleMarkType::Raspberry,
    SimpleMarkType::Meat,     SimpleMarkType::Milk,   SimpleMarkType::Mushroom, SimpleMarkType::Cake,
    SimpleMarkType::Fodder,   SimpleMarkType::Waffle, SimpleMarkType::Yogurt,
};

inline std::optional<std::size_t> MealLookIndex(SimpleMarkType type) {
    const auto index = static_cast<std::size_t>(std::ranges::find(MealLooks, type) - MealLooks.begin());
    return index < MealLooks.size() ? std::optional(index) : std::nullopt;
}

} // namespace purrlark
