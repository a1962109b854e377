#pragma once

namespace purrlark {

/// In the order travelled. Saves store the numbers.
enum class City {
    Village,
    London,
    NewYork,
    Tokyo,
    Village2,
    Paris,
    Pekin,
    Russia,
    Berlin,
    BonusCity,
};

inline constexpr int CityCount = static_cast<int>(City::BonusCity) + 1;
/// Those on the main road: all but the bonus city.
inline constexpr int RegularCityCount = CityCount - 1;

} // namespace purrlark
