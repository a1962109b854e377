#include "interface/map/CityLayout.h"

#include "engine/storage/Settings.h"

namespace purrlark {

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
