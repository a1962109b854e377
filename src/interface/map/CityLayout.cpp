/*
 * Reads a city's map layout through an Archive and refuses one whose parts do not fit together.
 * CityLayout::Fields() takes the width and height first, because the checks on points measure
 * against them, while LevelSpot and Railway check what is their own. Load() picks the file by the
 * spelling that CityFileName() gives, and CityNameKey() builds its text key from the same
 * spelling.
 */
#include "interface/map/CityLayout.h"

#include <fmt/core.h>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "engine/storage/Settings.h"

namespace purrlark {

void CityLayout::LevelSpot::Fields(Archive& archive) {
    // The bounds are those of every level there is, and the gap between the main road and the bonus city is refused.
    PURRLARK_BOUNDED(archive, index, 1, ProgressFile::FirstBonusLevel + ProgressFile::BonusLevelCount - 1);
    archive.Field("x", x, Position);
    archive.Field("y", y, Position);
    archive.Require(Configurations::IsLevel(index), "index", fmt::format("there is no level {}", index));
}

void CityLayout::Railway::Fields(Archive& archive) {
    archive.Field("y", y, Position);
    PURRLARK_FIELDS(archive, train);
    archive.Require(!train.Name().empty(), "train", "needs a picture");
}

void CityLayout::Fields(Archive& archive) {
    archive.Field("width", width, Width);
    archive.Field("height", height, Height);
    PURRLARK_FIELDS(archive, levels);
    archive.Field("cats", cats, Position);
    archive.Field("spawnPoints", spawnPoints, Position);
    archive.Field("adFishPoints", adFishPoints, Position);
    PURRLARK_FIELDS(archive, railway);
    archive.Require(width > 0 && height > 0, "width", "the map needs a size");
    archive.Require(!levels.empty(), "levels", "the map needs a level");
    // Starting at 1 gives each level one before it to compare with: after 11 only 12 passes, so
    // gaps, repeats and a wrong order are refused.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        archive.Require(levels[i].index == levels[i - 1].index + 1, fmt::format("levels[{}].index", i),
                        fmt::format("must be {}, the one after the level before", levels[i - 1].index + 1));
    }
    archive.Require(spawnPoints.size() >= LeastSpawnPoints, "spawnPoints",
                    fmt::format("the daily tasks need at least {}", LeastSpawnPoints));
    // Horizon is the larger of the two, so on a map 1920 high y may run from 612 to 1800. At a
    // width of 1080, x may run from 120 to 960.
    const auto isOnGround = [this](float y) { return y >= std::max(Horizon, Margin) && y <= height - Margin; };
    const auto isOnMap = [&](Vec2 point) {
        return point.x >= Margin && point.x <= width - Margin && isOnGround(point.y);
    };
    // An empty list passes, so a map may do without cats or ad fish points.
    const auto requireOnMap = [&](std::string_view field, const std::vector<Vec2>& points) {
        archive.Require(std::ranges::all_of(points, isOnMap), field,
                        fmt::format("every point must lie on the ground, {} inside the map's edges", Margin));
    };
    std::vector<Vec2> spots;
    for (const LevelSpot& spot : levels) {
        spots.push_back({spot.x, spot.y});
    }
    requireOnMap("levels", spots);
    requireOnMap("cats", cats);
    requireOnMap("spawnPoints", spawnPoints);
    requireOnMap("adFishPoints", adFishPoints);
    // A railway has no x, so its height is all there is to check.
    archive.Require(!railway || isOnGround(railway->y), "railway", "its y must lie on the ground");
}

CityLayout CityLayout::Load(City city) {
    return Content::Load<CityLayout>(SettingsPath("maps/" + CityFileName(city)));
}

std::string CityFileName(City city) {
    // The value of City is the index here, so the order must follow that enumeration, or a city
    // would load another one's map.
    static constexpr std::array<const char*, CityCount> Names{"village", "london", "new_york", "tokyo",  "village2",
                                                              "paris",   "pekin",  "russia",   "berlin", "bonus_city"};
    return Names.at(static_cast<std::size_t>(city));
}

std::string CityNameKey(City city) {
    return "city." + CityFileName(city);
}

} // namespace purrlark
