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

/// The places, such as "scores[2]" or "name", of the texts and keys that hold the replacement character.
void FindReplaced(const Json& node, const std::string& place, std::vector<std::string>& places) {
    constexpr std::string_view Replacement = "\uFFFD";
    const auto holdsReplacement = [&](std::string_view text) { return text.find(Replacement) != text.npos; };
    if (node.is_string() && holdsReplacement(node.get_ref<const std::string&>())) {
        places.push_back(place);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            const std::string inner = place.empty() ? key : fmt::format("{}.{}", place, key);
            if (holdsReplacement(key)) {
                places.push_back(inner);
            }
            FindReplaced(value, inner, places);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            FindReplaced(node[i], fmt::format("{}[{}]", place, i), places);
        }
    }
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

Json ParseSave(std::string_view text, std::string_view source, std::vector<std::string>& repairs) {
    try {
        return ParseJson(text, source);
    } catch (const DataError&) {
        // The library judges what is UTF-8 in the same way both ways.
        const std::string valid = Json::parse(DumpJson(std::string(text))).get<std::string>();
        if (valid == text) {
            throw;
        }
        Json document = ParseJson(valid, source);
        std::vector<std::string> places;
        FindReplaced(document, "", places);
        for (const std::string& place : places) {
            repairs.push_back(fmt::format("{}: {}: bytes that are not UTF-8 were replaced", source, place));
        }
        return document;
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
