#pragma once

#include <array>
#include <functional>
#include <string>

#include "interface/shops/ShopPanel.h"

namespace purrlark {

class Text;
class UpperPanel;

enum class ShopMode { MapShop, LevelShop };

/// The booster shop: a page of the map's shop, or a panel of its own in a level.
class ShopBonusesPanel : public ShopPanel {
public:
    ShopMode shopMode = ShopMode::MapShop;
    /// Only for a level's shop.
    Ref<UpperPanel> upperPanel;
    /// Holds a text with "{X}" for the price, and buttons whose names start with "ButtonOk" and "ButtonClose".
    Ref<Object> confirmPanel;
    /// By BonusType.
    std::array<Ref<Text>, 3> countTextes;

    void Initialize(int folderType);
    void UpdateCounters() override;

    void SetupConfirmPanel(int count, int cost, std::function<void()> Buy);
    void ResetTextOnConfirmPanel();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    int PurrlarkBonusCount = 0;
    int BombBonusCount = 0;
    int PawBonusCount = 0;
    Ref<Text> confirmPanelTextComponent;
    std::string confirmPanelOldText;
};

} // namespace purrlark
