/*
 * Offers one cat for goldfish and carries out the purchase. Initialize binds the button to a cat
 * and a callback; Confirm and Buy then work on that stored cat. Payment, the card and the callback
 * follow in that order, so the callback finds the purchase complete.
 */
#include "features/supercats/CatBuyButton.h"

#include "data/debug/DebugControlled.h"
#include "data/types/BonusType.h"
#include "engine/core/Enum.h"
#include "features/rewards/DailyReward.h"
#include "features/supercats/SuperCatSystem.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/GoldfishPurchase.h"

namespace purrlark {

void CatBuyButton::Initialize(SuperCatType type, std::function<void()> onBuy) {
    object().SetActive(true);
    catType = type;
    onBuyAction = std::move(onBuy);
    const SuperCatSetting* setting = SuperCatSystem::instance->GetCatSetting(type);
    // The price is set up just for cats sold within the game. For others the button is still made
    // active, and Buy makes its own checks.
    if (setting != nullptr && setting->buyableType == SuperCatBuyableType::InGame) {
        inGameContent->SetActive(true);
        consumableItemSettings = setting->consumableItemSettings;
        CollectSettings();
    }
}

void CatBuyButton::Confirm() {
    if (CanPay()) {
        Buy();
    }
}

void CatBuyButton::Buy() {
    SuperCatSystem& cats = *SuperCatSystem::instance;
    // Every check stands before the first change, so a refused purchase takes no goldfish, adds no
    // card and runs no callback.
    if (!cats.CatIsBuyable(catType) || cats.CatIsUnlocked(catType) || !CanPay()) {
        return;
    }
    BuyButton::Buy();
    InGameBuy();
    cats.AddSuperCatCard(catType, 1, false);
    if (onBuyAction) {
        onBuyAction();
    }
}

// Relies on Buy having checked the balance. The enumerator's name serves as both id and item name,
// so renaming a cat type also changes what is reported.
void CatBuyButton::InGameBuy() {
    CoinsManager::Remove(costToBuy);
    const std::string name(EnumName(catType));
    const GoldfishPurchase purchase{
        .id = name,
        .type = "SuperCat",
        .price = costToBuy,
        .itemName = name,
        .event = AnalyticsEventType::BuySuperCat,
        .parameters = AnalyticsParameters::BuySuperCatParameter(costToBuy, catType, BalanceBefore())};
    purchase.Report();
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendBuyItemAppMetricaEvent(RewardType::SuperCatCard, BonusType::None,
                                                                        LifeBuyType::None, 1, catType);
    }
}

} // namespace purrlark
