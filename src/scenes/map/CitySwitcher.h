#pragma once

#include <string>

#include "data/types/City.h"

namespace purrlark {

class ButtonAnimationManager;
class Object;

struct CitySwitcher {
    Object& cityButtons;
    Object& backButton;
    ButtonAnimationManager& strip;
};

/// The current city's name between two arrows. A tap on the name unfolds the strip of all cities.
CitySwitcher AddCitySwitcher(Object& canvas);

std::string CityThumbnail(City city);

} // namespace purrlark
