/*
 * Shows an offer on the map and connects it to its picture, countdown and panel. The offer is
 * shared with PromoManager, so ending it here is seen there too.
 */
#include "features/promo/PromoButton.h"

#include "data/debug/DebugControlled.h"
#include "features/promo/ExpireTimer.h"
#include "features/promo/KitView.h"
#include "features/promo/LocalPromoSettings.h"
#include "features/promo/PromoPanel.h"
#include "interface/panels/PanelControler.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"

namespace purrlark {

void PromoButton::Initialize(std::shared_ptr<IPromoSettings> settings) {
    // For a new local offer this call starts its life, so `NowDateTime` must be set before.
    const TimeSpan remaining = settings->GetFinishDateTime() - settings->NowDateTime;
    if (remaining <= TimeSpan{}) {
        return;
    }
    offer = std::move(settings);
    if (auto* local = dynamic_cast<LocalPromoSettings*>(offer.get())) {
        // The exchange marks the offer as seen before the panel opens, so initializing it again
        // does not reopen it.
        if (local->IsForcedOpen && !std::exchange(local->WasSeen, true)) {
            Deactivate();
            OpenOffer();
        }
        if (local->IsSingleShowing()) {
            return;
        }
    }
    object().SetActive(true);
    kitView->ChooseImageExample(offer->ShortContentString);
    // Drops the listener of an earlier initialization; otherwise OnTimeEnds would run once for
    // each.
    expireTimer->StopCount();
    expireTimer->OnTimeEnds.Add(this, &PromoButton::OnTimeEnds);
    expireTimer->StartCount(remaining);
}

void PromoButton::OpenOffer() {
    promoPanel->Initialize(offer);
}

void PromoButton::OnTimeEnds() {
    ClosePanel(promoPanel->object());
    Deactivate();
    if (auto* local = dynamic_cast<LocalPromoSettings*>(offer.get())) {
        local->Deactivate();
        if (DebugControlled::settings.enableAppMetricaEvents) {
            AppMetricaAnalyticsSystem::instance->SendLocalPromoIsExpiredEvent(local->PromoName);
        }
    }
}

} // namespace purrlark
