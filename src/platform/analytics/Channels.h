#pragma once

#include <cstdint>
#include <string_view>

#include "platform/analytics/EventValue.h"

namespace purrlark {

// Each channel appends JSON lines to a file of its own in the data folder's "Analytics"; nothing leaves the machine.
// A channel checks no switch, and never fails towards its caller.

/// The backend's analytics.
struct BackendAnalytics {
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* ParameterItemCategory = "item_category";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";

    static void LogEvent(std::string_view name, EventFields parameters = {});
    static void SetUserId(std::string_view id);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetCurrentScreen(std::string_view name);
};

/// The channel for progression and the goldfish economy.
struct D2DAnalytics {
    static constexpr int TutorialFinished = -2;

    static void CustomEvent(std::string_view name, EventFields parameters = {});
    static void SetUserId(std::string_view id);
    static void SetUserData(EventFields data);
    static void SocialNetworkConnect(std::string_view network);
    static void SetCurrentLevel(int level);
    static void LevelUp(int level, EventFields balances);
    static void StartProgressionEvent(std::string_view name, std::string_view source);
    static void EndProgressionEvent(std::string_view name, bool isSuccessful, EventFields spent, EventFields earned);
    static void Tutorial(int step);
    static void CurrencyEarned(int amount, std::string_view currency);
    static void InAppPurchase(std::string_view id, std::string_view type, int amount, int price,
                              std::string_view currency);
};

/// The channel for events with nested parameters.
struct AppMetricaAnalytics {
    static void ReportEvent(std::string_view name, EventFields parameters);
};

/// The engine's own channel.
struct EngineAnalytics {
    static void CustomEvent(std::string_view name, EventFields parameters = {});
    static void SetUserId(std::string_view id);
};

/// What a crash would be reported with.
struct CrashReporter {
    static void Log(std::string_view line);
    static void SetKey(std::string_view key, std::string_view value);
    static void SetUserId(std::string_view id);
};

} // namespace purrlark
