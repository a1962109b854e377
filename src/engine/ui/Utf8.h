#pragma once

#include <string>
#include <string_view>

namespace purrlark {

/// Whatever is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// Removes the last character, however many bytes it has.
void PopUtf8(std::string& text);

} // namespace purrlark
