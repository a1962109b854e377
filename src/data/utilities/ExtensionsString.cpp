/*
 * Splits and trims text, and wraps messages in rich-text tags. Trim returns a view into what it
 * was given, while the others build new strings.
 */
#include "data/utilities/ExtensionsString.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/Enum.h"

namespace purrlark {

std::string ToCamelCase(std::string_view identifier) {
    const auto isBetween = [&](std::size_t i, char first, char last) {
        // The bounds test lets callers ask about places past the end, as the loop does with i + 1
        // and i + 2.
        return i < identifier.size() && identifier[i] >= first && identifier[i] <= last;
    };
    const auto isLower = [&](std::size_t i) { return isBetween(i, 'a', 'z'); };
    const auto isUpper = [&](std::size_t i) { return isBetween(i, 'A', 'Z'); };

    std::string words;
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        words += identifier[i];
        // Breaks before a capital that follows a small letter, or that starts a word after a run
        // of capitals: in "HTMLParser", L is followed by P and a small a, so the space goes before
        // the P.
        if (isUpper(i + 1) && (isLower(i) || (isUpper(i) && isLower(i + 2)))) {
            words += ' ';
        }
    }
    return std::string(Trim(words));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For blank text nothing is found, and npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Colored(std::string_view message, Colors color) {
    return Colored(message, EnumName(color));
}

std::string Colored(std::string_view message, std::string_view colorCode) {
    return fmt::format("<color={}>{}</color>", colorCode, message);
}

std::string Sized(std::string_view message, int size) {
    return fmt::format("<size={}>{}</size>", size, message);
}

std::string Bold(std::string_view message) {
    return fmt::format("<b>{}</b>", message);
}

std::string Italics(std::string_view message) {
    return fmt::format("<i>{}</i>", message);
}

} // namespace purrlark
