#pragma once

#include "data/types/BonusType.h"
#include "engine/ui/UiEvent.h"
#include "interface/buttons/BuyButton.h"

namespace purrlark {

/// Sells boosters, or the continuation of a level with or without one.
class BonusBuyButton : public BuyButton {
public:
    BonusType type = BonusType::None;
    /// Raised after the payment, and before the boosters are added.
    UiEvent<> onBuyEvent;
    bool isContinueOption = false;

    void Confirm() override;
    void Buy() override;

private:
    void ReportBoosters() const;
    void ReportContinuation() const;
};

} // namespace purrlark
