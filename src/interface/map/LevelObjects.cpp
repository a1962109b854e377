/*
 * Gathers the city's level buttons into one static list when the root starts, and answers lookups
 * from it until the root is destroyed. Sizing and centring follow the gathering, because
 * AutoSizeAllLevels() works on that list. The autofill and naming methods go through the
 * MapLevelDummy placeholders instead and leave the list alone.
 */
#include "interface/map/LevelObjects.h"

#include "data/progress/SerializeManager.h"
#include "interface/map/MapLevel.h"
#include "interface/map/MapLevelDummy.h"
#include "interface/map/MapPositionHistory.h"
#include "interface/map/MapReferences.h"

namespace purrlark {

void LevelObjects::Start() {
    const auto levels = object().GetAllInChildren<MapLevel>();
    allLevels.assign(levels.begin(), levels.end());
    AutoSizeAllLevels(MapReferences::instance->mapLevelSizeCurve);
    MapPositionHistory::MoveMapToLastOpenedLevelPosition();
}

MapLevel* LevelObjects::GetMapLevel(int index) {
    const auto found = std::ranges::find(allLevels, index, [](const auto& level) { return level->levelIndex; });
    return found != allLevels.end() ? found->Get() : nullptr;
}

MapLevel* LevelObjects::GetLastOpenedMapLevel() {
    // An empty list returns here with null, so back() below is never called on one.
    if (MapLevel* level = GetMapLevel(SerializeManager::GetLastOpenedIndex()); level != nullptr || allLevels.empty()) {
        return level;
    }
    // Searched from the end, so with levels 11 to 20 and 11 to 14 open it gives 14.
    const auto open =
        std::find_if(allLevels.rbegin(), allLevels.rend(), [](const auto& level) { return level->IsOpen(); });
    return open != allLevels.rend() ? *open : allLevels.back();
}

void LevelObjects::AutoSizeAllLevels(const Curve& curve) {
    for (MapLevel* level : allLevels) {
        level->AutoSize(curve);
    }
}

void LevelObjects::AutofillAllLevels() {
    for (MapLevelDummy* placeholder : object().GetAllInChildren<MapLevelDummy>(true)) {
        placeholder->Autofill();
    }
}

void LevelObjects::AutoNameAllLevels() {
    // With startIndex 11 the first placeholders become Level_11 and Level_12.
    int index = startIndex;
    for (MapLevelDummy* placeholder : object().GetAllInChildren<MapLevelDummy>(true)) {
        placeholder->object().name = "Level_" + std::to_string(index++);
    }
}

} // namespace purrlark
