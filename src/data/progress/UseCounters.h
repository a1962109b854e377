#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/Enum.h"

namespace purrlark {

/// The name of the first member with the largest counter, or "None" while nothing has been used enough to tell.
template <class Enum>
std::string FavouriteName(std::span<const int> countersByValue) {
    constexpr int UsesToTell = 10;
    const auto largest = std::ranges::max_element(countersByValue);
    if (largest == countersByValue.end() || *largest < UsesToTell) {
        return "None";
    }
    return std::string(EnumName(static_cast<Enum>(largest - countersByValue.begin())));
}

} // namespace purrlark
