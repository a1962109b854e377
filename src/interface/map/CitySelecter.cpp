/*
 * Holds the current city in memory and the last regular one in the preferences, and turns the
 * former into objects whenever the "MainMap" scene loads. A change of city only records the
 * choice; the building happens when the map scene next reports itself loaded, through
 * OnMapLoaded() and LoadCity(). LoadCity() takes its templates from CitySprites and its places in
 * the scene from MapReferences, so both must exist by then.
 */
#include "interface/map/CitySelecter.h"

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "features/tasks/DailyTasksManager.h"
#include "interface/map/CitySprites.h"
#include "interface/map/MapReferences.h"
#include "interface/sound/SoundSystem.h"
#include "services/ads/AdFish.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

constexpr std::string_view CityKey = "CityIndex";
constexpr int AdFishPlacesLayer = 1;
constexpr int LevelsLayer = 21;

// Indexed by City, so the order must follow it. These names differ from those of CityFileName():
// "moscow" here stands where that has "russia".
constexpr std::array<std::string_view, CityCount> MapPictures{
    "village1_map_new_2048", "london_new_map_2048", "newyork_new_map_2048", "tokyo_new_map_2048",
    "village2_map_new_2048", "paris_new_map_2048",  "pekin_new_map_2048",   "moscow_new_map_2048",
    "berlin_new_map_2048",   "bonus_new_map_2048",
};

/// The preferences outlive a progress file that was lost, and may then name a city with no level to play.
void ForgetClosedCity() {
    // The village needs no check, as StoredCity() falls back to it once the key is gone.
    const City city = CitySelecter::StoredCity();
    if (city != City::Village && !Configurations::GetProgressFile().ContainsCity(city)) {
        Preferences::DeleteKey(CityKey);
    }
}

} // namespace

void CitySelecter::Wake() {
    if (!ClaimPersistent()) {
        return;
    }
    // Must come before the read below, which would otherwise take up the closed city.
    ForgetClosedCity();
    currentCity = StoredCity();
    // The bonus city may be closed in the save that was loaded.
    ProgressSystem::OnProgressReplaced.Add(this, [this] { currentCity = StoredCity(); });
    Scenes::OnLoaded.Add(this, [this](const std::string& scene, LoadMode) {
        if (scene == "MainMap") {
            OnMapLoaded();
        }
    });
}

void CitySelecter::OnMapLoaded() {
    // A reset may have replaced the stored city since the last visit.
    if (currentCity != City::BonusCity) {
        currentCity = StoredCity();
    }
    LoadCity();
}

City CitySelecter::StoredCity() {
    return static_cast<City>(Preferences::GetInt(CityKey, 0, Bounds{0, RegularCityCount - 1}));
}

void CitySelecter::SetCity(City city) {
    cityHasChanged = true;
    currentCity = city;
    // The bonus city lives only in memory, so the stored value still names the regular city to
    // return to.
    if (city != City::BonusCity) {
        Preferences::SetInt(CityKey, ToIndex(city));
    }
}

void CitySelecter::TravelTo(City city) {
    SetCity(city);
    Scenes::Load("MapLoading");
}

void CitySelecter::LoadCity() {
    MapReferences& references = *MapReferences::instance;
    CitySprites& templates = *CitySprites::instance;
    const auto index = static_cast<std::size_t>(currentCity);

    // The city is made first because the levels and the fish places become its children.
    Object& city = Object::Instantiate(templates.citiesMaps.at(index), "City", references.map);
    city.SetSiblingIndex(0);
    Object::Instantiate(templates.citiesLevels.at(index), "Levels", &city).SetSiblingIndex(LevelsLayer);
    Object& fishPlaces = Object::Instantiate(templates.citiesAdFishPositions.at(index), "Ad Fish Places", &city);
    fishPlaces.SetSiblingIndex(AdFishPlacesLayer);
    if (references.adFish) {
        const auto places = fishPlaces.GetAllInChildren<AdPositionPoint>();
        references.adFish->positionsToPlace.assign(places.begin(), places.end());
    }

    // Needs the city built above, whose template brings the two children that are looked up by
    // name.
    PlaceTaskObjects();

    // MainMenu stores 2 once the first start has been dealt with, so before that no music begins
    // here.
    if (Preferences::GetInt("notFirstStart") == 2) {
        SoundSystem::instance->PlayMusic(Music::MainMap, true);
    }
    // This removes CitySprites itself, so nothing below may use the templates.
    templates.object().Destroy();
    StartRoutine(CleanResources());
}

void CitySelecter::PlaceTaskObjects() {
    const Object& map = *MapReferences::instance->map;
    Object& spawnPoints = *map.FindChild("Spawn Points");
    Object& catsAndObjects = *map.FindChild("Cats And Objects");
    // Clearing first lets a repeated call replace the objects instead of piling up more.
    for (Object* placed : catsAndObjects.Children()) {
        placed->Destroy();
    }
    DailyTasksManager::instance->CheckForFindObject(spawnPoints, catsAndObjects);
    DailyTasksManager::instance->CheckForCatTap(spawnPoints, catsAndObjects);
}

Routine CitySelecter::CleanResources() {
    co_await NextFrame();
    Screen::ReleaseUnusedTextures();
}

Sprite CitySelecter::GetCurrentCityMap() const {
    return Sprite("maps/" + std::string(GetCitySpriteName(currentCity)));
}

std::string_view CitySelecter::GetCitySpriteName(City city) {
    return MapPictures.at(static_cast<std::size_t>(city));
}

} // namespace purrlark
