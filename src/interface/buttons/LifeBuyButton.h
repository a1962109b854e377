#pragma once

#include "data/types/BonusType.h"
#include "engine/ui/UiEvent.h"
#include "interface/buttons/BuyButton.h"
#include "services/economy/LifeBuyType.h"

namespace purrlark {

class ShopPanel;

/// Sells lives, or a spell of infinite ones, perhaps with boosters.
class LifeBuyButton : public BuyButton {
public:
    /// Optional.
    Ref<ShopPanel> shopLifesPanel;
    LifeBuyType type = LifeBuyType::None;
    BonusType bonusAddType = BonusType::None;
    int countBonusToBuy = 0;
    UiEvent<> onBuyEvent;

    void Confirm() override;
    void Buy() override;

private:
    void GiveLives() const;
    void Report() const;
};

} // namespace purrlark
