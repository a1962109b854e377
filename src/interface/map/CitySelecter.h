#pragma once

#include <string_view>

#include "data/types/City.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// Knows which city the player is in, and builds it into the map scene each time that loads. Persistent.
class CitySelecter : public Singleton<CitySelecter> {
public:
    /// Set by a change of city; the map screen clears it once it has centred the map.
    bool cityHasChanged = false;

    City CurrentCity() const { return currentCity; }
    void SetCurrentCity(City city) { currentCity = city; }
    /// Also stores it, unless it is the bonus city. Nothing is reloaded.
    void SetCity(City city);
    /// SetCity(), and then the loading screen that leads to its map.
    void TravelTo(City city);
    /// The last regular city that was shown.
    static City StoredCity();

    /// Only in the map scene, and only once there: it uses up the CitySprites.
    void LoadCity();

    Sprite GetCurrentCityMap() const;
    static std::string_view GetCitySpriteName(City city);

    /// Puts the daily tasks' cats and hidden object on the city that is built, in place of any that are there.
    static void PlaceTaskObjects();

private:
    void Wake() override;

    void OnMapLoaded();
    Routine CleanResources();

    City currentCity = City::Village;
};

} // namespace purrlark
