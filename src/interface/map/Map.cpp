/*
 * Takes the picture once, on waking, so CitySelecter must exist by then.
 */
#include "interface/map/Map.h"

#include "engine/ui/Image.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {

void Map::Wake() {
    mapImage->sprite = CitySelecter::instance->GetCurrentCityMap();
}

} // namespace purrlark
