#pragma once

#include "engine/storage/Json.h"

namespace purrlark {

/// What the `state` command prints and `expect` looks into.
Json GameState();

/// Its "stock": goldfish, lives and boosters.
Json StockState();

/// Its "level": null outside a level.
Json LevelState();

} // namespace purrlark
