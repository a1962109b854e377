/*
 * Sells lives, limited or infinite, together with an optional booster. Buy takes the price, gives
 * the lives and the booster, reports the sale, and only then tells the listeners and the shop
 * panel. Listeners thus find the purchase complete.
 */
#include "interface/buttons/LifeBuyButton.h"

#include "data/debug/DebugControlled.h"
#include "engine/core/Enum.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/shops/ShopPanel.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/GoldfishPurchase.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void LifeBuyButton::Confirm() {
    if (CanPay()) {
        Buy();
    }
}

void LifeBuyButton::Buy() {
    // Guards direct calls, which do not pass through Confirm.
    if (!CanPay()) {
        return;
    }
    BuyButton::Buy();
    // Has to precede Report, whose balance is worked out by adding the price back.
    CoinsManager::Remove(costToBuy);
    GiveLives();
    BonusManager::Add(bonusAddType, countBonusToBuy);
    Report();
    onBuyEvent.Raise();
    // The panel is optional. It checks its buttons last, when both the coins and the lives have
    // changed.
    if (shopLifesPanel) {
        shopLifesPanel->CheckInteractable();
    }
}

void LifeBuyButton::GiveLives() const {
    // Infinite mode is simply switched on; countToBuy plays no part in it and only appears in the
    // report.
    if (type == LifeBuyType::InfiniteLife) {
        LifeController::SetInfiniteMode(true);
    } else if (type == LifeBuyType::SimpleLife) {
        // With a maximum of 5 and 3 lives held there is room for 2. Buying 1 is less than that and
        // is added; buying 2 or more resets the lives instead, so an increment never reaches or
        // passes the maximum.
        const bool leavesRoom = countToBuy < LifeController::lifesMaximum() - LifeController::LifesCount();
        leavesRoom ? LifeController::Increment(countToBuy) : LifeController::ResetLifesStatic();
    }
}

void LifeBuyButton::Report() const {
    using namespace AnalyticsParameters;
    // Decides the id, the event and the parameters together; the parameters name the amount only
    // for simple lives.
    const bool isInfinite = type == LifeBuyType::InfiniteLife;
    const GoldfishPurchase purchase{
        .id = isInfinite ? "Infinite Lifes" : "Simple Lifes",
        .type = "Lifes",
        .amount = countToBuy,
        .price = costToBuy,
        .itemName = std::string(EnumName(type)),
        .event = isInfinite ? AnalyticsEventType::BuyInfiniteLifes : AnalyticsEventType::BuyLifes,
        .parameters = isInfinite ? Parameters{CostParameter(costToBuy), CoinCountParameter(BalanceBefore())}
                                 : BuyLifesOrFishesParameter(costToBuy, countToBuy, BalanceBefore())};
    purchase.Report();
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendBuyItemAppMetricaEvent(RewardType::None, BonusType::None, type, 1,
                                                                        SuperCatType::None);
    }
}

} // namespace purrlark
