#pragma once

#include "engine/core/Enum.h"

namespace purrlark {

/// Set this to true for an enumeration whose members are single bits, and its values can be combined.
template <class Enum>
inline constexpr bool IsFlags = false;

template <class Enum>
concept FlagsEnum = IsFlags<Enum>;

namespace detail {

inline constexpr int FlagBitCount = 31;

struct SpellBits {
    template <class Enum>
    static constexpr auto Names() {
        return []<int... Bit>(std::integer_sequence<int, Bit...>) {
            return std::array{SpellEnumValue<static_cast<Enum>(1 << Bit)>()...};
        }
        (std::make_integer_sequence<int, FlagBitCount>());
    }
};

template <class Enum>
inline constexpr const auto& FlagNames = NameTable<Enum, SpellBits>::names;

} // namespace detail

template <FlagsEnum Enum>
constexpr Enum operator|(Enum a, Enum b) {
    return static_cast<Enum>(ToIndex(a) | ToIndex(b));
}

template <FlagsEnum Enum>
constexpr Enum& operator|=(Enum& a, Enum b) {
    return a = a | b;
}

/// Whether every bit of `wanted` is set.
template <FlagsEnum Enum>
constexpr bool HasFlags(Enum flags, Enum wanted) {
    return (flags | wanted) == flags;
}

/// Empty for anything but a single member.
template <FlagsEnum Enum>
constexpr std::string_view FlagName(Enum flag) {
    for (int bit = 0; bit < detail::FlagBitCount; ++bit) {
        if (ToIndex(flag) == 1 << bit) {
            return detail::FlagNames<Enum>[bit];
        }
    }
    return {};
}

/// All members, from the lowest bit up.
template <FlagsEnum Enum>
std::vector<Enum> FlagValues() {
    std::vector<Enum> values;
    for (int bit = 0; bit < detail::FlagBitCount; ++bit) {
        if (!detail::FlagNames<Enum>[bit].empty()) {
            values.push_back(static_cast<Enum>(1 << bit));
        }
    }
    return values;
}

} // namespace purrlark
