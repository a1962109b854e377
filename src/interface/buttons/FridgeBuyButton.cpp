/*
 * Sells a fridge for coins and gives its reward at once. Buy takes the price through the shop
 * panel's coins manager, tells the listeners, gives the reward, refreshes the counters and reports
 * last. The panel is therefore required, not optional.
 */
#include "interface/buttons/FridgeBuyButton.h"

#include "data/debug/DebugControlled.h"
#include "data/types/BonusType.h"
#include "features/rewards/DailyRewardGiver.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/shops/ShopPanel.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/GoldfishPurchase.h"

namespace purrlark {

void FridgeBuyButton::Confirm() {
    if (CanPay()) {
        Buy();
    }
}

void FridgeBuyButton::Buy() {
    // Repeats the check in Confirm for callers that use Buy directly.
    if (!CanPay()) {
        return;
    }
    BuyButton::Buy();
    shopBonusesPanel->coinsManager->RemoveAndRefresh(costToBuy);
    onBuyEvent.Raise();
    // The reward comes before both counter updates, so that they show what the fridge contained.
    DailyRewardGiver::GiveReward(DailyReward(1, RewardType::Fridge), true);
    shopBonusesPanel->UpdateCounters();
    BonusManager::RefreshCountersGameSceneStatic();
    // BalanceBefore works from the current coins, so the report has to follow the payment. Coins
    // that a listener or the reward changes in between show up in the reported balance too.
    Report();
}

void FridgeBuyButton::Report() const {
    using namespace AnalyticsParameters;
    const GoldfishPurchase purchase{.id = "Fridge_1",
                                    .type = "Fridge",
                                    .price = costToBuy,
                                    .itemName = "Fridge",
                                    .event = AnalyticsEventType::BuyFridge,
                                    .parameters = {CostParameter(costToBuy), CoinCountParameter(BalanceBefore())}};
    purchase.Report();
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendBuyItemAppMetricaEvent(RewardType::Fridge, BonusType::None,
                                                                        LifeBuyType::None, 1, SuperCatType::None);
    }
}

} // namespace purrlark
