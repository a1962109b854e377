#pragma once

#include <string>

namespace purrlark {

/// With its thousands grouped as the player's language does it: "12,500" or "12 500".
std::string FormatCount(int count);

} // namespace purrlark
