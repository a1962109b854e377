/*
 * Stores the map's place and zoom in the preferences, and centres the map on a level by way of
 * MapClearance.
 */
#include "interface/map/MapPositionHistory.h"

#include "data/progress/SerializeManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiRect.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/MapClearance.h"
#include "interface/map/MapLevel.h"
#include "interface/map/MapReferences.h"

namespace purrlark {
namespace {

void CentreOn(MapLevel* level) {
    // A lookup that finds no level leaves the map where it is.
    if (level != nullptr) {
        MapReferences::instance->mapClearance->CentreOn(*level);
    }
}

} // namespace

void MapPositionHistory::SaveLastMapPosition() {
    const MapReferences& references = *MapReferences::instance;
    const Object* clicked = references.lastLevelRectTransform;
    // After a click this is the place that would centre the clicked button, not where the map is
    // scrolled to. The map's current position is used only when nothing was clicked.
    const Vec2 position =
        clicked != nullptr ? MapClearance::OffsetThatCentres(*clicked) : references.map->LocalPosition();
    Preferences::SetFloat("LastMapPositionX", position.x);
    Preferences::SetFloat("LastMapPositionY", position.y);
    Preferences::SetFloat("LastMapScale", references.MapScalerTransform->Scale().x);
}

void MapPositionHistory::MoveMapToNextLevelPosition() {
    // Only the first of the next levels counts, even when a victory opens several.
    CentreOn(LevelObjects::GetMapLevel(SerializeManager::NextLevelIndexes.at(0)));
}

void MapPositionHistory::MoveMapToLastOpenedLevelPosition() {
    CentreOn(LevelObjects::GetLastOpenedMapLevel());
}

} // namespace purrlark
