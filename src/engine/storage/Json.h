#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/Record.h"

/// The whole JSON library, for code that builds or walks free-form documents. It is slow to compile: include this only
/// from .cpp files, and prefer a record.
namespace purrlark {

/// Throws a DataError that names `source` when the text is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text, std::string_view source);

/// For a save, where a byte gone wrong in one text should cost only that text: as ParseJson(), but when the text does
/// not parse, whatever in it is not UTF-8 is replaced and it is tried again. `repairs` is then told so.
Json ParseSave(std::string_view text, std::string_view source, std::vector<std::string>& repairs);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& document, JsonStyle style = JsonStyle::Pretty);

/// The number that prints with the fewest digits and still reads back as this float. Infinity and NaN give 0.
double ShortestDouble(float value);

} // namespace purrlark
