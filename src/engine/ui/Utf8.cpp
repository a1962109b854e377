/*
 * Decodes UTF-8 by the count of leading one bits in each first byte, and trims text by whole
 * characters.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace purrlark {
namespace {

constexpr char32_t Replacement = 0xfffd;

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // 0xC3 has two leading ones, so its low five bits are kept and one more byte is due: C3 A9
        // gives U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fu >> length);
        int missing = length == 0 ? 0 : length - 1;
        for (; missing > 0 && at < text.size() && IsContinuation(text[at]); --missing) {
            character = character << 6 | (text[at++] & 0x3fu);
        }
        // A sequence cut short gives one replacement, and the byte that broke it is read afresh.
        decoded += missing == 0 && length != 1 && length <= 4 ? character : Replacement;
    }
    return decoded;
}

void PopUtf8(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuation(last)) {
            return;
        }
    }
}

} // namespace purrlark
