#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace purrlark {

/// What a board is built from.
struct BoardTemplates {
    Template cell;
    Template ground;
    Template spawnPoint;
    Template slidePoint;
    Template wall;
    Template portal;
    /// Straight, corner and inner corner.
    std::array<Template, 3> platforms;

    Template mark;
    Template subMark;
    Template placeHolder;
};

} // namespace purrlark
