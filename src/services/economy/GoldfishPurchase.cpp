/*
 * Reports a purchase in up to three events: the D2D purchase, the standard spent-currency event
 * and the purchase's own. Only D2D's switch is tested here, because LogEventWithoutD2D() tests the
 * backend's itself.
 */
#include "services/economy/GoldfishPurchase.h"

#include "data/debug/DebugControlled.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void GoldfishPurchase::Report() const {
    if (DebugControlled::settings.enableD2DEvents) {
        D2DAnalytics::InAppPurchase(id, type, amount, price, "Goldfish");
    }
    FirebaseSystem::instance->LogEventWithoutD2D(BackendAnalytics::EventSpendVirtualCurrency,
                                                 {{BackendAnalytics::ParameterItemName, itemName},
                                                  {BackendAnalytics::ParameterVirtualCurrencyName, "goldfish"},
                                                  {BackendAnalytics::ParameterValue, price}});
    FirebaseSystem::instance->LogEventWithoutD2D(event, parameters);
}

} // namespace purrlark
