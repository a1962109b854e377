#pragma once

#include <array>

#include "data/types/City.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// The templates that a city is built from, by City. It lasts only until the map scene has built one.
class CitySprites : public Singleton<CitySprites> {
public:
    std::array<Template, CityCount> citiesLevels;
    /// Each must have the children "Spawn Points" and "Cats And Objects".
    std::array<Template, CityCount> citiesMaps;
    std::array<Template, CityCount> citiesAdFishPositions;

private:
    void Wake() override { Claim(); }
};

} // namespace purrlark
