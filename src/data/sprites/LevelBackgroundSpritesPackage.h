/*
 * Holds a list of background pictures; an index outside it throws std::out_of_range.
 */
#pragma once

#include <vector>

#include "engine/render/SpriteField.h"

namespace purrlark {

struct LevelBackgroundSpritesPackage {
    std::vector<Sprite> spritesBackground;

    Sprite operator[](int index) const { return spritesBackground.at(index); }

    PURRLARK_RECORD(spritesBackground)
};

} // namespace purrlark
