#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

class HideableButton;

enum class ShopType { FishShop, BonusShop, LifeShop, FridgeShop };

/// The map's shop, which shows one of its pages at a time.
class BigShopPanel : public Component {
public:
    /// Both by ShopType.
    std::vector<Ref<Object>> shops;
    std::vector<Ref<HideableButton>> tabButtons;
    /// With the index of the page.
    Event<int> onShopChosen;

    /// Opens it at that page.
    void Initialize(int shopIndex);
    void Initialize(ShopType shopType) { Initialize(static_cast<int>(shopType)); }
    void ChooseShop(ShopType shopType);
    void ChooseShop(int shopIndex) { ChooseShop(static_cast<ShopType>(shopIndex)); }
};

} // namespace purrlark
