#include "interface/map/CityLayout.h"

#include <fmt/core.h>

#include "data/Configurations.h"
#include "engine/storage/Settings.h"

namespace purrlark {

void CityLayout::LevelSpot::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, index, x, y);
    archive.Require(Configurations::IsLevel(index), "index", fmt::format("there is no level {}", index));
}

void CityLayout::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, width, height, levels, cats, spawnPoints, adFishPoints, railway);
    archive.Require(width > 0 && height > 0, "width", "the map needs a size");
    archive.Require(!levels.empty(), "levels", "the map needs a level");
    const auto isOnMap = [this](Vec2 point) {
        return point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height;
    };
    const auto requireOnMap = [&](std::string_view field, const std::vector<Vec2>& points) {
        archive.Require(std::ranges::all_of(points, isOnMap), field, "every point must lie on the map");
    };
    std::vector<Vec2> spots;
    for (const LevelSpot& spot : levels) {
        spots.push_back({spot.x, spot.y});
    }
    requireOnMap("levels", spots);
    requireOnMap("cats", cats);
    requireOnMap("spawnPoints", spawnPoints);
    requireOnMap("adFishPoints", adFishPoints);
    archive.Require(!railway || (railway->y >= 0 && railway->y <= height), "railway", "its y must lie on the map");
}

CityLayout CityLayout::Load(City city) {
    return Content::Load<CityLayout>(SettingsPath("maps/" + CityFileName(city)));
}

std::string CityFileName(City city) {
    static constexpr std::array<const char*, CityCount> Names{"village", "london", "new_york", "tokyo",  "village2",
                                                              "paris",   "pekin",  "russia",   "berlin", "bonus_city"};
    return Names.at(static_cast<std::size_t>(city));
}

std::string CityNameKey(City city) {
    return "city." + CityFileName(city);
}

} // namespace purrlark
