/*
 * Scrolls once, at the start, to the middle of the current city's equal share of the strip: index
 * 2 lies 2.5 shares from the left edge.
 */
#include "interface/map/CityPanel.h"

#include "engine/core/Enum.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {

void CityPanel::Start() {
    const Rect strip = cityLayout->WorldArea();
    const float distanceBetweenCities = strip.Size().x / RegularCityCount;
    const auto cityIndex = static_cast<float>(ToIndex(CitySelecter::instance->CurrentCity()));
    view->CentreOn({strip.min.x + distanceBetweenCities * (cityIndex + 0.5f), strip.Centre().y});
}

} // namespace purrlark
