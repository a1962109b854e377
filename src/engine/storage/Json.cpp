#include "engine/storage/Json.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace purrlark {
namespace {

/// Far beyond any document of ours, and far below what would overflow the stack of code that walks one.
constexpr int MaxDepth = 64;
constexpr int Indent = 4;

/// Drops the library's own "[json.exception...] " in front.
std::string_view Reason(const Json::exception& error) {
    const std::string_view text = error.what();
    return text.substr(text.find(' ') + 1);
}

} // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    std::string outerField;
    const auto limitDepth = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key) {
            outerField = parsed.get<std::string>() + ": ";
        }
        if (depth > MaxDepth) {
            throw DataError(fmt::format("{}: {}nested more than {} deep", source, outerField, MaxDepth));
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", source, Reason(error)));
    }
}

std::string DumpJson(const Json& document, JsonStyle style) {
    return document.dump(style == JsonStyle::Pretty ? Indent : -1, ' ', false, Json::error_handler_t::replace);
}

double ShortestDouble(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double shortest = 0;
    std::from_chars(digits.data(), end, shortest);
    return static_cast<float>(shortest) == value ? shortest : value;
}

} // namespace purrlark
