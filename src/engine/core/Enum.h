#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// The members of an `enum class` by name, so that no enumeration is listed twice. Sees the values -1 to 79.
namespace purrlark {
namespace detail {

inline constexpr int FirstEnumValue = -1;
inline constexpr int EnumValueCount = 81;

/// The compiler writes a member as "Type::Name" and any other value as "(Type)7".
template <auto Value>
constexpr auto SpellEnumValue() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const auto start = text.find_last_of(":) ");
    return text[start] == ')' ? std::string_view() : text.substr(start + 1);
}

/// Where only `enum class Type;` is in view, the compiler spells every value as a cast, and a table would be empty
/// in this file and full in another: which of the two the program keeps would then depend on the link. So asking
/// for the names of such an enumeration does not compile.
template <class Enum, class Spell>
struct NameTable {
    static constexpr auto names = Spell::template Names<Enum>();
    static_assert(std::ranges::any_of(names, [](std::string_view name) { return !name.empty(); }),
                  "The names of an enumeration need its members in view: include the header that defines it");
};

struct SpellMembers {
    template <class Enum>
    static constexpr auto Names() {
        return []<int... Index>(std::integer_sequence<int, Index...>) {
            return std::array{SpellEnumValue<static_cast<Enum>(Index + FirstEnumValue)>()...};
        }
        (std::make_integer_sequence<int, EnumValueCount>());
    }
};

template <class Enum>
inline constexpr const auto& EnumNames = NameTable<Enum, SpellMembers>::names;

} // namespace detail

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToIndex(Enum value) {
    return static_cast<int>(value);
}

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto slot = static_cast<unsigned>(value) - static_cast<unsigned>(detail::FirstEnumValue);
    return slot < detail::EnumValueCount ? detail::EnumNames<Enum>[slot] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int slot = 0; slot < detail::EnumValueCount && !name.empty(); ++slot) {
        if (detail::EnumNames<Enum>[slot] == name) {
            return static_cast<Enum>(slot + detail::FirstEnumValue);
        }
    }
    return std::nullopt;
}

/// All members, by ascending value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int slot = 0; slot < detail::EnumValueCount; ++slot) {
        if (!detail::EnumNames<Enum>[slot].empty()) {
            values.push_back(static_cast<Enum>(slot + detail::FirstEnumValue));
        }
    }
    return values;
}

} // namespace purrlark
