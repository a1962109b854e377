#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/Record.h"

/// The whole JSON library, for code that builds or walks free-form documents. It is slow to compile: include this only
/// from .cpp files, and prefer a record.
namespace purrlark {

/// Longer than any text that the game saves or ships, and short enough that a damaged one is not carried from save to
/// save. A record refuses a longer one.
inline constexpr std::size_t LongestText = std::size_t{1} << 16;

/// Throws a DataError that names `source` when the text is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text, std::string_view source);

/// For a save, where damage within one value should cost only that value. A number beyond a double, a text that holds a
/// control byte or is longer than any that the game saves, and a list or object nested absurdly deep are left out of
/// the member or element that holds them; bytes that are not UTF-8 are replaced. `repairs` is told of each, by place.
/// Throws a DataError only when the structure itself is damaged, such as a text cut short or a missing bracket.
Json ParseSave(std::string_view text, std::string_view source, std::vector<std::string>& repairs);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& document, JsonStyle style = JsonStyle::Pretty);

/// The number that prints with the fewest digits and still reads back as this float. Infinity and NaN give 0.
double ShortestDouble(float value);

} // namespace purrlark
