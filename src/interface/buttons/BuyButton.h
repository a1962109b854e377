#pragma once

#include <optional>

#include "data/settings/ConsumableItemSettings.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

/// Sells something for goldfish. With too few of them a click does nothing.
class BuyButton : public HideableButton {
public:
    /// Without them, the amount and the price are read from the texts.
    std::optional<ConsumableItemSettings> consumableItemSettings;
    int countToBuy = 0;
    int costToBuy = 0;

    /// Makes the amount, the price and the child texts "TextCountToBuy" and "TextCost" agree.
    void CollectSettings();
    /// Ignores a negative count.
    void SetCountToBuy(int count);
    void ClickSound();

    virtual void Confirm() {}
    virtual void Buy();

protected:
    void Wake() override;

    bool CanPay() const;
    /// For the analytics, once the price has been taken.
    int BalanceBefore() const;
};

} // namespace purrlark
