#include "features/supercats/SuperCatSystem.h"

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

std::string FileName(SuperCatType type) {
    constexpr std::array Names{"frank", "william", "michael", "hoshi", "emma", "leo", "miley", "ivan", "helga"};
    return Names.at(IsCat(type) ? ToIndex(type) - 1 : 0);
}

} // namespace

Sprite SuperCatSystem::GetPurrlarkSprite() {
    return Sprite("supercats/super_cat_purrlark");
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
    return "supercats/super_cat_" + FileName(type);
}

std::string SuperCatSystem::GetAbilitySpriteName(SuperCatType type) {
    return "supercats/abil_" + FileName(type);
}

std::string SuperCatSystem::GetCardName(City city) {
    constexpr std::array Names{"village", "london", "newyork", "tokyo",  "village",
                               "paris",   "pekin",  "moscow",  "berlin", "village"};
    return std::string("cards/card_") + Names.at(ToIndex(city));
}

std::string SuperCatSystem::GetBackgroundSpriteName(City city) {
    return "backgrounds/" + CityFileName(city);
}

std::string SuperCatSystem::GetBackgroundSpriteName(SuperCatType type) {
    return IsCat(type) ? GetBackgroundSpriteName(HomeOf(type)) : std::string();
}

} // namespace purrlark
