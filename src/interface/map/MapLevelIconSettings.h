#pragma once

#include <array>

#include "data/types/LevelModeType.h"
#include "engine/render/Sprite.h"

namespace purrlark {

/// The pictures of the level buttons.
struct MapLevelIconSettings {
    /// Open, locked, completed.
    using Icons = std::array<Sprite, 3>;

    Icons spritesClassic;
    Icons spritesTimeMode;
    Icons spritesBirthday;
    Icons spritesBoss;
    Icons spritesBusinessCat;
    Icons spritesHoney;
    Icons spritesWaffles;

    /// Locked wins over completed. No picture for a level without a mode.
    Sprite GetIcon(LevelModeType mode, bool isActive, bool isCompleted) const;
};

} // namespace purrlark
