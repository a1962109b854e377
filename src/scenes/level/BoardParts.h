#pragma once

#include "board/table/BoardTemplates.h"

namespace purrlark {

/// The cells, pieces and fittings that the level generator builds a board from.
BoardTemplates MakeBoardTemplates();

/// The tile maps of the floor and of what is spread on it, with their TileSystem. One in the level scene.
void BuildTileSystem(Object& object);

/// A piece, and what may lie under one.
void BuildMark(Object& object);
void BuildSubMark(Object& object);

/// The ball of yarn, with its rope and knots.
void BuildClew(Object& object);

} // namespace purrlark
