#include "services/sessions/SessionController.h"

#include <limits>

#include "data/debug/DebugControlled.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "platform/analytics/Channels.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"

namespace purrlark {
namespace {

/// What only ever counts up from nothing.
constexpr Bounds Counts{0, std::numeric_limits<int>::max()};

void CountActiveDay() {
    const std::string today = Clock::Now().Date().ToString();
    if (Preferences::GetString("LastActiveDate", DateTime().ToString()) == today) {
        return;
    }
    Preferences::SetString("LastActiveDate", today);
    const auto earlierDays = static_cast<float>(Preferences::GetInt("ActiveDaysCount", 0, Counts));
    Preferences::Increment("ActiveDaysCount");
    const auto victories = static_cast<float>(Preferences::GetInt("DailyLevelVictoryCount", 0, Counts));
    Preferences::SetFloat("UserRate",
                          (Preferences::GetFloat("UserRate") * earlierDays + victories) / (earlierDays + 1));
    Preferences::SetInt("DailyLevelVictoryCount", 0);
}

} // namespace

void SessionController::Start() {
    // Not debug output: it parts one run from the next in a log that is kept.
    Log::Info("SessionStarted");
    Preferences::GetInt("SessionIndex", 0, Counts); // mends a damaged count before it counts on
    const int sessionIndex = Preferences::Increment("SessionIndex");
    CountActiveDay();

    EngineAnalytics::CustomEvent("session_start", {{"session_index", sessionIndex}});
    if (DebugControlled::settings.enableAppMetricaEvents) {
        const auto& metrica = *AppMetricaAnalyticsSystem::instance;
        metrica.SendLastSessionLengthEvent();
        metrica.SendStartSessionAppMetricaEvent(sessionIndex);
        metrica.SendUserPropertiesEvent();
    }
}

} // namespace purrlark
