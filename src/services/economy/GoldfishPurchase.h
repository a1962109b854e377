#pragma once

#include <string>

#include "services/analytics/AnalyticsEventType.h"
#include "services/analytics/AnalyticsParameters.h"

namespace purrlark {

/// What the analytics are told of anything bought with goldfish.
struct GoldfishPurchase {
    std::string id;
    std::string type;
    int amount = 1;
    int price = 0;
    /// Names the item in the standard event for spent currency.
    std::string itemName;
    AnalyticsEventType event = AnalyticsEventType::None;
    AnalyticsParameters::Parameters parameters;

    /// Call it after the payment, and before the purchase's own AppMetrica event. It obeys the channels' switches.
    void Report() const;
};

} // namespace purrlark
