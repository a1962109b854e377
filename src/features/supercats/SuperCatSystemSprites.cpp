#include "features/supercats/SuperCatSystem.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Enum.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {
namespace {

bool IsCat(SuperCatType type) {
    return type >= SuperCatType::Frank && type <= SuperCatType::Helga;
}

/// The cats are listed in the order of their cities.
City HomeOf(SuperCatType cat) {
    return static_cast<City>(ToIndex(cat) - 1);
}

/// Anything that is not a cat is drawn as Frank.
std::string_view NameOf(SuperCatType type) {
    return EnumName(IsCat(type) ? type : SuperCatType::Frank);
}

/// The cities of the cards and backgrounds, as their sprites are named.
std::string_view SpriteNameOf(City city) {
    constexpr std::array Names{"village", "london", "newyork", "tokyo",  "village2",
                               "paris",   "pekin",  "moscow",  "berlin", "bonus_city"};
    const auto index = static_cast<std::size_t>(ToIndex(city));
    return index < Names.size() ? Names[index] : Names[0];
}

} // namespace

Sprite SuperCatSystem::GetPurrlarkSprite() {
    return Sprite("superCat_Purrlark");
}

Sprite SuperCatSystem::GetBackgroundSprite(SuperCatType type) {
    return IsCat(type) ? GetCardSprite(HomeOf(type)) : Sprite();
}

Sprite SuperCatSystem::GetCurrentCityBackground() {
    return GetCityBackground(CitySelecter::instance->CurrentCity());
}

Sprite SuperCatSystem::GetCatCityBackground(SuperCatType type) {
    return IsCat(type) ? Sprite(GetBackgroundSpriteName(type)) : Sprite();
}

std::string SuperCatSystem::GetTutorCatSpriteName(SuperCatType type) {
    return fmt::format("superCat_{}", NameOf(type));
}

std::string SuperCatSystem::GetAbilitySpriteName(SuperCatType type) {
    return fmt::format("abil_{}", NameOf(type));
}

/// Only the cities from London to Berlin have cards of their own.
std::string SuperCatSystem::GetCardName(City city) {
    const bool hasOwn = city >= City::London && city <= City::Berlin && city != City::Village2;
    return fmt::format("card_{}", SpriteNameOf(hasOwn ? city : City::Village));
}

/// Maple Vale and the funfair have backdrops of their own.
std::string SuperCatSystem::GetBackgroundSpriteName(City city) {
    return fmt::format("back_{}", SpriteNameOf(city));
}

std::string SuperCatSystem::GetBackgroundSpriteName(SuperCatType type) {
    return IsCat(type) ? GetBackgroundSpriteName(HomeOf(type)) : std::string();
}

} // namespace purrlark
