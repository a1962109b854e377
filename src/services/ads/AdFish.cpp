/*
 * Announces a tap on the fish to its listeners first, then sends two analytics events, the second
 * with the current city.
 */
#include "services/ads/AdFish.h"

#include "interface/map/CitySelecter.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void AdFish::LogClickEvent() {
    OnClick.Raise();
    EngineAnalytics::CustomEvent("FishRewardAdButtonPress");
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::FishRewardAdButtonPress,
                                 {AnalyticsParameters::CityParameter(CitySelecter::instance->CurrentCity())});
}

} // namespace purrlark
