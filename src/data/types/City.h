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

} // namespace purrlark
