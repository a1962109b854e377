#pragma once

#include <string>
#include <string_view>

namespace purrlark {

/// The names that a colour tag understands.
enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};

/// Splits an identifier into words: "HTMLParserTest" gives "HTML Parser Test".
std::string ToCamelCase(std::string_view identifier);
std::string_view Trim(std::string_view text);

// These wrap a text in a rich-text tag.
std::string Colored(std::string_view message, Colors color);
std::string Colored(std::string_view message, std::string_view colorCode);
std::string Sized(std::string_view message, int size);
std::string Bold(std::string_view message);
std::string Italics(std::string_view message);

} // namespace purrlark
