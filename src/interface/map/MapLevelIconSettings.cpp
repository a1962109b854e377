/*
 * Picks a button's picture in two steps: the state gives an index, and the mode gives the set of
 * sprites to look it up in.
 */
#include "interface/map/MapLevelIconSettings.h"

namespace purrlark {

Sprite MapLevelIconSettings::GetIcon(LevelModeType mode, bool isActive, bool isCompleted) const {
    const std::size_t state = !isActive ? 1 : isCompleted ? 2 : 0;
    switch (mode) {
    case LevelModeType::Classic: return spritesClassic[state];
    case LevelModeType::Boss: return spritesBoss[state];
    case LevelModeType::Time: return spritesTimeMode[state];
    case LevelModeType::BusinessCat: return spritesBusinessCat[state];
    case LevelModeType::Birthday: return spritesBirthday[state];
    case LevelModeType::Honey: return spritesHoney[state];
    case LevelModeType::Waffles: return spritesWaffles[state];
    // Falls through to the empty sprite. Having no default lets a compiler warn about a mode
    // without a case.
    case LevelModeType::None: break;
    }
    return {};
}

} // namespace purrlark
