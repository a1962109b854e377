#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace purrlark {

/// Nothing unless the whole text is one number that the type can hold. A whole number may be given a base.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, auto... base) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base...);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

} // namespace purrlark
