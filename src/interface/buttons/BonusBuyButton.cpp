/*
 * Carries out a purchase of boosters or of a level's continuation. A click reaches Confirm and
 * then Buy, which takes the price, reports the sale, tells the listeners and finally hands over
 * the boosters. The report depends on whether the button continues a level that is loaded or just
 * sells boosters.
 */
#include "interface/buttons/BonusBuyButton.h"

#include "board/level/Level.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/GoldfishPurchase.h"

namespace purrlark {

void BonusBuyButton::Confirm() {
    if (CanPay()) {
        Buy();
    }
}

void BonusBuyButton::Buy() {
    // Buy is public and can be called without Confirm, so it checks the balance itself before
    // taking anything.
    if (!CanPay()) {
        return;
    }
    BuyButton::Buy();
    // The price must be gone before either report runs, because BalanceBefore adds it back to the
    // current balance.
    CoinsManager::Remove(costToBuy);
    (isContinueOption && Level::level) ? ReportContinuation() : ReportBoosters();
    onBuyEvent.Raise();
    // A continuation sold without a booster ends here: it is paid and reported, and onBuyEvent has
    // told its listeners, but there is nothing to add.
    if (type != BonusType::None && countToBuy != 0) {
        BonusManager::Add(type, countToBuy);
        Preferences::Increment("BonusBuyCounter");
        // Comes after Add, so that the counters in the game scene pick up the new amount.
        BonusManager::RefreshCountersGameSceneStatic();
    }
}

void BonusBuyButton::ReportBoosters() const {
    // Boosters can also be bought outside a level; the report then carries -1 as the level index.
    const bool isOnLevel = Level::level != nullptr;
    const std::string booster(EnumName(type));
    const GoldfishPurchase purchase{
        .id = booster,
        .type = "Bonus",
        .amount = countToBuy,
        .price = costToBuy,
        .itemName = booster,
        .event = AnalyticsEventType::BuyBonuses,
        .parameters = AnalyticsParameters::BuyBonusesParameter(
            costToBuy, type, countToBuy, isOnLevel, isOnLevel ? SerializeManager::levelIndex() : -1, BalanceBefore())};
    purchase.Report();
    // A continue button gets into this method when no level is loaded, and then this event is left
    // out.
    if (DebugControlled::settings.enableAppMetricaEvents && !isContinueOption) {
        AppMetricaAnalyticsSystem::instance->SendBuyItemAppMetricaEvent(RewardType::Bonus, type, LifeBuyType::None,
                                                                        countToBuy, SuperCatType::None);
    }
}

// Needs a loaded level, since it reads the continuation counter from it. Buy comes here only after
// checking that.
void BonusBuyButton::ReportContinuation() const {
    const std::string booster(EnumName(type));
    const GoldfishPurchase purchase{
        .id = "Steps/Seconds",
        .type = "Steps",
        .price = costToBuy,
        .itemName = booster,
        .event = AnalyticsEventType::BuyLevelContinuation,
        .parameters = AnalyticsParameters::ContinueLevelParameter(costToBuy, type, SerializeManager::levelIndex(),
                                                                  Level::level->continuationCounter, BalanceBefore())};
    purchase.Report();
    // The purchase above stands for the steps or seconds, so a booster that comes with them is
    // reported on its own.
    if (DebugControlled::settings.enableD2DEvents && type != BonusType::None && countToBuy > 0) {
        D2DAnalytics::InAppPurchase(booster, "Bonus", countToBuy, 0, "Goldfish");
    }
}

} // namespace purrlark
