/*
 * Travels to the city before or after the current one, or shows a hint on the button when that is
 * not possible.
 */
#include "interface/map/ButtonChangeCity.h"

#include "data/progress/SerializeManager.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MiniHintSystem.h"

namespace purrlark {

void ButtonChangeCity::OnButtonClick() {
    const int target = ToIndex(CitySelecter::instance->CurrentCity()) + (mode == CityChangeDirection::Next ? 1 : -1);
    // The range is tested before the cast: going back from index 0 gives -1, which leads to the
    // hint without asking for the city.
    if (target >= 0 && target < RegularCityCount && SerializeManager::ContainsCity(static_cast<City>(target))) {
        LoadCity(static_cast<City>(target));
    } else {
        miniHintCaller->ShowHintOnMe();
    }
}

void ButtonChangeCity::LoadCity(City city) {
    CitySelecter::instance->TravelTo(city);
}

} // namespace purrlark
