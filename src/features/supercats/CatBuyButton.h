#pragma once

#include <functional>

#include "features/supercats/SuperCatType.h"
#include "interface/buttons/BuyButton.h"

namespace purrlark {

/// Sells a cat's first card.
class CatBuyButton : public BuyButton {
public:
    /// The price in goldfish.
    Ref<Object> inGameContent;

    /// Shows the button.
    void Initialize(SuperCatType type, std::function<void()> onBuy);

    void Confirm() override;
    /// Nothing for a cat that is owned, not for sale or too dear.
    void Buy() override;

private:
    void InGameBuy();

    SuperCatType catType = SuperCatType::None;
    std::function<void()> onBuyAction;
};

} // namespace purrlark
