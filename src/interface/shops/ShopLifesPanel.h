#pragma once

#include <array>

#include "interface/shops/ShopPanel.h"

namespace purrlark {

class BuyButton;

/// The lives shop, which greys out what the player has no use for.
class ShopLifesPanel : public ShopPanel {
public:
    /// Infinite lives, one life, all lives.
    std::array<Ref<BuyButton>, 3> buyButtons;

    void CheckInteractable() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace purrlark
