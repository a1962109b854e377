#pragma once

#include <functional>
#include <string_view>

#include "data/level/LevelSettings.h"

namespace purrlark {

using LevelFault = std::function<void(std::string_view field, std::string_view problem)>;

/// What reading a level lets through, but no designer means: a board that cannot be built or played, or a budget that
/// makes no sense. Tells `fault` of each.
void CheckLevel(const LevelSettings& level, const LevelFault& fault);

} // namespace purrlark
