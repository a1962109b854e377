#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"
#include "features/supercats/SuperCatType.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {

// TODO: only the interface so far.
class SuperCatSystem : public Singleton<SuperCatSystem> {
public:
    SuperCatType CurrentCatType() const { return SuperCatType::None; }
    Sprite GetCurrentSuperCatSprite() const { return Sprite("supercats/super_cat_frank"); }
    Sprite GetCurrentSuperCatAbilitySprite() const { return Sprite("supercats/abil_frank"); }
    Sprite GetCurrentSuperCatSpriteForMapButton() const { return Sprite("supercats/super_cat_frank_s"); }
    void AddSuperCatCard(SuperCatType, int /*count*/, bool /*openNewCardPanel*/) {}
    Object* GetFlyingCard() { return nullptr; }

    /// What stands behind the cats in a level.
    static Sprite GetCityBackground(City city) {
        constexpr std::array Names{"village", "london", "new_york", "tokyo",  "village2",
                                   "paris",   "pekin",  "russia",   "berlin", "bonus_city"};
        return Sprite(std::string("backgrounds/") + Names.at(static_cast<std::size_t>(city)));
    }
    Sprite GetCurrentCityBackground() const { return GetCityBackground(CitySelecter::instance->CurrentCity()); }

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
