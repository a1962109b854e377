#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// The cats below this id are the daily task's to place; the rest live on the maps.
inline constexpr int FirstResidentCat = 8;
inline constexpr int MapCatCount = 12;

/// A SmallCat that mews and shows a heart when it is tapped. Its origin is between its feet; the button is its child
/// "MapCat" followed by the id.
Template MapCatTemplate(int id);

} // namespace purrlark
