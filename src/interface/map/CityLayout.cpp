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
