/*
 * Registers three builders for every City with CitySprites: one for the map, one for its level
 * buttons and one for the ad fish places. The builders capture just the city and load its
 * CityLayout when they run, so registering reads no layout. Points from the layout go through
 * ToLocal before anything is placed. A level starts with defaults from the layout, and its own
 * file, if there is one, is read over them.
 */
#include "scenes/map/CityTemplates.h"

#include "data/Configurations.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Content.h"
#include "interface/effects/ParticleClicker.h"
#include "interface/effects/ParticleSystemManager.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySprites.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/Map.h"
#include "interface/map/MapLevelDummy.h"
#include "interface/sound/InterfaceSound.h"
#include "interface/story/Rotate.h"
#include "interface/story/Train.h"
#include "scenes/effects/EffectLayers.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/LevelButton.h"
#include "scenes/map/MapCat.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/AdFish.h"

namespace purrlark {
namespace {

void AddTrain(Object& root, const CityLayout& layout) {
    // The clip and the timetable share this length, so the timetable's idea of a pass cannot drift
    // from what is drawn.
    constexpr float PassSeconds = 7;
    const Sprite sprite = layout.railway->train;
    const float length = sprite.Size().x;

    Object& train = root.AddChild("Train");
    train.SetActive(false);
    train.Add<SpriteRenderer>(sprite);
    // The run is the map's width plus the train's own length. On a map 2000 wide, a train 600 long
    // travels 2600. The Railway point lies half a length before the edge, at -300, which makes the
    // far end 2300, so the train is wholly out of sight at both ends.
    train.Add<Animator>(AnimatorController{Clip("Pass", PassSeconds).MoveX(0, layout.width + length, Ease::Linear)});

    auto& timetable = root.AddChild("Railway", layout.ToLocal({-length / 2, layout.railway->y})).Add<Train>();
    timetable.train = train;
    timetable.animationLength = PassSeconds;
    timetable.randomAddTimeMin = 4;
    timetable.randomAddTimeMax = 10;
}

/// They drift over the map, and a tap puffs one away.
void AddClouds(Object& root, Vec2 mapSize) {
    // A rate of 0.25 with lives averaging 20 keeps about five clouds on the map. They fade in over
    // the first 15 percent of their life and out over the last 15, so none pops in or vanishes
    // abruptly. The prewarm fills the sky from the start.
    const ParticleStyle style{.sprites = {Sprite("map/cloud")},
                              .colors = {Color{}.WithAlpha(0.82f)},
                              .rate = 0.25f,
                              .life = {16, 24},
                              .area = mapSize,
                              .direction = 0,
                              .speed = {18, 34},
                              .size = {210, 300},
                              .sizeOverLife = {{{0.9f, 1}, {1, 1.35f}}},
                              .alphaOverLife = {{{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}},
                              .isPrewarmed = true};
    Object& clouds = root.AddChild("Clouds");
    auto& clicker = clouds.Add<ParticleClicker>();
    clicker.particleSystem = clouds.Add<ParticleSystem>(style);
    clicker.minSqrMagnitude = 0.3f;
    clicker.remainingLifetimeForClickedParticle = 0.3f;

    Object& puff = clouds.AddChild("Puff");
    // The burst must stay quiet when the map appears, as it is played by the tap handler below.
    puff.Add<ParticleSystem>(Puffs(EffectColors::White, 9, 130, 110)).playsOnEnable = false;
    auto& burst = puff.Add<ParticleSystemManager>();
    clicker.onClick.Add(&burst, [&burst] {
        // The move comes before the play, so that the puff starts under the finger and not where
        // the last one was.
        burst.object().SetPosition(Input::Pointer());
        burst.PlayParticleSystem();
        PlayInterfaceSound(Sound::BubbleExplode);
    });
    clicker.onClick.Add(&clouds.Add<AchievementsManager>(), &AchievementsManager::RegisterCloudTap);
}

void BuildMap(Object& root, City city) {
    const CityLayout layout = CityLayout::Load(city);
    const Vec2 size{layout.width, layout.height};
    // The parent takes the size of the map too, so this template needs a parent with a UiRect.
    UiRect::Of(*root.Parent()).SetSize(size);
    root.Add<UiRect>(size);
    root.Add<Map>().mapImage = root.Add<Image>();
    // The railway is optional, and AddTrain reads it without asking again.
    if (layout.railway) {
        AddTrain(root, layout);
    }

    // With eight task cats, ids 0 to 7, a layout needs at least nine points, so that one is left
    // for the hidden object.
    static_assert(CityLayout::LeastSpawnPoints > FirstResidentCat, "every task cat and a hidden object need a point");
    Object& spawnPoints = root.AddChild("Spawn Points");
    for (const Vec2 point : layout.spawnPoints) {
        spawnPoints.AddChild("Point", layout.ToLocal(point));
    }
    constexpr int Residents = MapCatCount - FirstResidentCat;
    // Starting at the city's index gives neighbouring cities a different first cat. With four
    // residents, a city of index 3 begins with 8 + 3 = 11 and goes on with 8, 9 and 10. A fifth
    // cat repeats the first.
    int turn = ToIndex(city);
    for (const Vec2 point : layout.cats) {
        Object::Instantiate(MapCatTemplate(FirstResidentCat + turn++ % Residents), "Resident", &root)
            .SetLocalPosition(layout.ToLocal(point));
    }
    root.AddChild("Cats And Objects");
    AddClouds(root, size);
}

/// One faulty level file must not take the whole map with it. A shipped one is ours to mend; one laid over it came
/// from outside.
void ReadLevelFile(MapLevelDummy& level) {
    // The path comes from levelIndex, so the caller must have set it by now.
    const std::string path = Configurations::LevelPath(level.levelIndex);
    // A level without a file is normal and keeps the defaults from BuildLevels.
    if (!Content::Exists(path)) {
        return;
    }
    try {
        level.ReadLevelFile();
    } catch (const std::exception& error) {
        if (Content::IsReplaced(path)) {
            Content::WarnOfReplaced(path, error.what());
        } else {
            Log::Error("{}", error.what());
        }
    }
}

void BuildLevels(Object& root, City city) {
    const CityLayout layout = CityLayout::Load(city);
    // With no levels, size() - 1 wraps round to a huge index and at() throws, before front() is
    // reached below. The reference points into the local layout, which lives until the end of this
    // method.
    const CityLayout::LevelSpot& last = layout.levels.at(layout.levels.size() - 1);
    // This relies on the order of City: from Berlin on, the last level leads nowhere.
    const bool roadGoesOn = city < City::Berlin;
    root.Add<LevelObjects>().startIndex = layout.levels.front().index;
    AddIcon(root, "icons/star", layout.ToLocal({last.x + 105, last.y - 85}), 84).object().Add<Rotate>();

    for (const CityLayout::LevelSpot& spot : layout.levels) {
        auto& level = root.AddChild("Placeholder", layout.ToLocal({spot.x, spot.y})).Add<MapLevelDummy>();
        level.MapLevelPrefab = BuildLevelButton;
        level.levelIndex = spot.index;
        level.isFinal = spot.index == last.index;
        level.IsBonusCityLevel = city == City::BonusCity;
        // A level with index 12 leads to 13. The final one does the same while the road goes on,
        // and otherwise its list stays empty.
        if (!level.isFinal || roadGoesOn) {
            level.nextLevels = {spot.index + 1};
        }
        level.mode = LevelModeType::Classic;
        // Comes last, so that what the file says wins over the values set above.
        ReadLevelFile(level);
    }
}

void BuildAdFishPlaces(Object& root, City city) {
    const CityLayout layout = CityLayout::Load(city);
    for (const Vec2 point : layout.adFishPoints) {
        root.AddChild("Place", layout.ToLocal(point)).Add<AdPositionPoint>();
    }
}

} // namespace

void AddCityTemplates() {
    auto& templates = Object::Create("CitySprites").Add<CitySprites>();
    for (const City city : EnumValues<City>()) {
        // The value of the enum is the slot in all three tables, so they need room for each City.
        const auto index = static_cast<std::size_t>(city);
        templates.citiesMaps[index] = [city](Object& root) { BuildMap(root, city); };
        templates.citiesLevels[index] = [city](Object& root) { BuildLevels(root, city); };
        templates.citiesAdFishPositions[index] = [city](Object& root) { BuildAdFishPlaces(root, city); };
    }
}

} // namespace purrlark
