/*
 * Fills the offer panel from a shared offer, opens it, and carries out the sale for goldfish.
 * Initialize stores the offer in currentSettings, which the code for buying, closing and reporting
 * reads, so it must come first. LocalOffer tells a local offer from the remote one: a local one
 * also has its views and sales reported by name, and can be deactivated. A sale closes the panel,
 * takes the price, reports it and then pays the kit through DailyRewardGiver.
 */
#include "features/promo/PromoPanel.h"

#include "data/debug/DebugControlled.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/promo/ExpireTimer.h"
#include "features/promo/KitView.h"
#include "features/promo/LocalPromoSettings.h"
#include "features/rewards/DailyRewardGiver.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/InterfaceSound.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/GoldfishPurchase.h"

namespace purrlark {
namespace {

// The parameter is promoID in one service and PromoID in the other, so the two spellings must not
// be merged.
void ReportPanel(AnalyticsEventType type, const std::string& promoName) {
    EngineAnalytics::CustomEvent(EnumName(type), {{"promoID", promoName}});
    FirebaseSystem::LogIfEnabled(type, {{"PromoID", promoName}});
}

} // namespace

void PromoPanel::Initialize(std::shared_ptr<IPromoSettings> settings) {
    currentSettings = std::move(settings);
    LocalPromoSettings* local = LocalOffer();
    // Read before Deactivate, so that the choice of text below rests on the offer as it was when
    // it opened.
    const bool isSingleShowing = local != nullptr && local->IsSingleShowing();
    if (local != nullptr) {
        AppMetricaAnalyticsSystem::instance->SendLocalPromoIsViewedEvent(local->PromoName);
    }
    if (isSingleShowing) {
        local->Deactivate();
    }

    panelControler->Open();
    kitView->Show(currentSettings->ShortContentString);
    SetupInGameBuyButton();
    commentText->text = local != nullptr ? Localize(local->Comment) : currentSettings->Comment;
    onlyNowText->SetActive(isSingleShowing);
    timerText->SetActive(!isSingleShowing);

    // A count begun for the previous offer may still be running. An OnlyNow offer starts none of
    // its own, so without this stop the old count could close its panel.
    expireTimer->StopCount();
    if (local == nullptr || !local->OnlyNow) {
        // The button's own count stops while the game is minimised, and cannot be relied on to close the panel.
        expireTimer->OnTimeEnds.Add(panelControler.Get(), &PanelControler::DisappearAndDisable);
        expireTimer->StartCount(currentSettings->TimeLeft());
    }
    SendOpenPanelEvents();
}

void PromoPanel::OnDisable() {
    if (expireTimer) {
        expireTimer->StopCount();
    }
}

// The pointer is borrowed from currentSettings and holds only until Initialize replaces the offer.
LocalPromoSettings* PromoPanel::LocalOffer() const {
    return dynamic_cast<LocalPromoSettings*>(currentSettings.get());
}

void PromoPanel::SetupInGameBuyButton() {
    const int cost = currentSettings->CostForIngamePromo;
    SimpleBuyButton->object().SetActive(currentSettings->TypeOfPromo == PromoType::InGamePromo);
    // A cost of 0 shows the free view, any other the paid one. Both lie on a button that is hidden
    // unless the offer is an InGamePromo.
    PaidSimpleBuyButtonView->SetActive(cost != 0);
    FreeSimpleBuyButtonView->SetActive(cost == 0);
    SimpleBuyButtonCostText->text = std::to_string(cost);
}

void PromoPanel::ClosePanel() {
    SendClosePanelEvents();
    panelControler->DisappearAndDisable();
}

void PromoPanel::TryInGamePurchaseComplete() {
    if (!panelControler->IsOpen() || currentSettings->TypeOfPromo != PromoType::InGamePromo) {
        return;
    }
    // Closing comes before payment, so the panel goes whether or not the goldfish suffice. It
    // bypasses ClosePanel, and so sends no close event.
    panelControler->DisappearAndDisable();
    if (!CoinsManager::Remove(currentSettings->CostForIngamePromo)) {
        return;
    }
    // Reached only once the price is paid: a failed payment leaves a local offer active.
    if (LocalPromoSettings* local = LocalOffer()) {
        local->Deactivate();
        AppMetricaAnalyticsSystem::instance->SendLocalPromoIsBoughtEvent(local->PromoName);
    }
    // Before the kit, whose goldfish would falsify the reported balance.
    SendBuyEvent();
    for (const DailyReward& reward : currentSettings->Content) {
        DailyRewardGiver::GiveReward(reward, true);
    }
    PlayInterfaceSound(Sound::ItemBuy);
}

void PromoPanel::SendOpenPanelEvents() const {
    ReportPanel(AnalyticsEventType::OpenPromoPanel, currentSettings->PromoName);
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendOpenPromoPanelAppMetricaEvent(currentSettings->PromoName);
    }
}

void PromoPanel::SendClosePanelEvents() const {
    ReportPanel(AnalyticsEventType::ClosePromoPanel, currentSettings->PromoName);
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendClosePromoPanelAppMetricaEvent(currentSettings->PromoName);
    }
}

void PromoPanel::SendBuyEvent() const {
    using namespace AnalyticsParameters;
    // The price has already been taken, so it is added back to report the balance before the sale:
    // with 500 goldfish and a cost of 120, CoinsCount gives 380 and the event says 500.
    const int cost = currentSettings->CostForIngamePromo;
    const GoldfishPurchase purchase{
        .id = currentSettings->PromoName,
        .type = "InGamePromoKit",
        .price = cost,
        .itemName = "Promo",
        .event = AnalyticsEventType::BuyInGamePromoKit,
        .parameters = {CostParameter(cost), CoinCountParameter(CoinsManager::CoinsCount() + cost)}};
    purchase.Report();
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendBuyPromoKitAppMetricaEvent(currentSettings->PromoName);
    }
}

} // namespace purrlark
