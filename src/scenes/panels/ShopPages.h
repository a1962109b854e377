#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class ShopBonusesPanel;
class ShopPanel;

inline constexpr float ShopWidth = 980;

/// Each fills a page, whose origin is its middle. Buttons are named "Buy" and what they sell.
/// The first returns the button on the card that offers a video.
Button& FillGoldfishPage(Object& page);
void FillBoostersPage(Object& page, ShopBonusesPanel& shop);
void FillLivesPage(Object& page);
void FillFridgePage(Object& page, ShopPanel& boosterShop);

/// One more card for the column of a boosters page.
void AddFridgeCard(Object& page, ShopPanel& boosterShop);

} // namespace purrlark
