#pragma once

#include "engine/ui/UiEvent.h"
#include "interface/buttons/BuyButton.h"

namespace purrlark {

class ShopPanel;

/// Sells one fridge, which opens at once.
class FridgeBuyButton : public BuyButton {
public:
    Ref<ShopPanel> shopBonusesPanel;
    UiEvent<> onBuyEvent;

    void Confirm() override;
    void Buy() override;

private:
    void Report() const;
};

} // namespace purrlark
