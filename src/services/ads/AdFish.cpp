#include "services/ads/AdFish.h"

#include "data/types/City.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void AdFish::LogClickEvent() {
    OnClick.Raise();
    EngineAnalytics::CustomEvent("FishRewardAdButtonPress");
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::FishRewardAdButtonPress,
                                 {AnalyticsParameters::CityParameter(City::Village)}); // TODO: the current city
}

} // namespace purrlark
