#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class BigShopPanel;
class ShopBonusesPanel;
struct TopBar;

/// Goldfish, boosters, lives and fridges, each on a tab.
BigShopPanel& AddMapShop(Object& canvas, const TopBar& bar);
/// Boosters and fridges only.
ShopBonusesPanel& AddLevelShop(Object& canvas, const TopBar& bar);

} // namespace purrlark
