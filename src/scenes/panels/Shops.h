#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class BigShopPanel;
class Button;
class ShopBonusesPanel;
struct TopBar;

struct MapShop {
    BigShopPanel& panel;
    Button& videoButton;
};

/// Goldfish, boosters, lives and fridges, each on a tab.
MapShop AddMapShop(Object& canvas, const TopBar& bar);
/// Boosters and fridges only.
ShopBonusesPanel& AddLevelShop(Object& canvas, const TopBar& bar);

} // namespace purrlark
