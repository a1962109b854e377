/*
 * Records analytics calls as entries in event files, one file for each service. Each method turns
 * its arguments into named fields and appends a single entry under a kind such as "levelUp". The
 * methods keep no state of their own and check nothing, so the order and sense of the entries rest
 * with the callers.
 */
#include "platform/analytics/Channels.h"

#include "platform/analytics/EventFile.h"

namespace purrlark {
namespace {

// Each class below appends to just one of these, which keeps the services' entries apart even
// where they share a kind such as "event" or "user".
constexpr EventFile backend{"Backend"};
constexpr EventFile progression{"D2D"};
constexpr EventFile metrica{"AppMetrica"};
constexpr EventFile engine{"Engine"};
constexpr EventFile crashLog{"CrashLog"};

// The parameters stay nested under a key of their own, so one that is itself called "name" cannot
// clash with the event's name.
EventFields NamedEvent(std::string_view name, EventFields parameters) {
    return {{"name", name}, {"parameters", std::move(parameters)}};
}

} // namespace

void BackendAnalytics::LogEvent(std::string_view name, EventFields parameters) {
    backend.Append("event", NamedEvent(name, std::move(parameters)));
}

void BackendAnalytics::SetUserId(std::string_view id) {
    backend.Append("user", {{"id", id}});
}

void BackendAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Setting a property twice appends two entries; the earlier one is not replaced here.
    backend.Append("userProperty", {{"name", name}, {"value", value}});
}

void BackendAnalytics::SetCurrentScreen(std::string_view name) {
    backend.Append("screen", {{"name", name}});
}

void D2DAnalytics::CustomEvent(std::string_view name, EventFields parameters) {
    progression.Append("event", NamedEvent(name, std::move(parameters)));
}

void D2DAnalytics::SetUserId(std::string_view id) {
    progression.Append("user", {{"id", id}});
}

void D2DAnalytics::SetUserData(EventFields data) {
    progression.Append("userData", {{"data", std::move(data)}});
}

void D2DAnalytics::SocialNetworkConnect(std::string_view network) {
    progression.Append("socialNetwork", {{"network", network}});
}

void D2DAnalytics::SetCurrentLevel(int level) {
    progression.Append("currentLevel", {{"level", level}});
}

void D2DAnalytics::LevelUp(int level, EventFields balances) {
    progression.Append("levelUp", {{"level", level}, {"balances", std::move(balances)}});
}

void D2DAnalytics::StartProgressionEvent(std::string_view name, std::string_view source) {
    progression.Append("progressionStart", {{"name", name}, {"source", source}});
}

// Tied to its start by the name alone: an end without a start is appended all the same.
void D2DAnalytics::EndProgressionEvent(std::string_view name, bool isSuccessful, EventFields spent,
                                       EventFields earned) {
    progression.Append(
        "progressionEnd",
        {{"name", name}, {"successful", isSuccessful}, {"spent", std::move(spent)}, {"earned", std::move(earned)}});
}

void D2DAnalytics::Tutorial(int step) {
    progression.Append("tutorial", {{"step", step}});
}

void D2DAnalytics::CurrencyEarned(int amount, std::string_view currency) {
    progression.Append("currencyEarned", {{"amount", amount}, {"currency", currency}});
}

// Amount and price are neighbouring integers, so their order at the call matters: 3, 50 is
// recorded as amount 3 and price 50.
void D2DAnalytics::InAppPurchase(std::string_view id, std::string_view type, int amount, int price,
                                 std::string_view currency) {
    progression.Append("purchase",
                       {{"id", id}, {"type", type}, {"amount", amount}, {"price", price}, {"currency", currency}});
}

void AppMetricaAnalytics::ReportEvent(std::string_view name, EventFields parameters) {
    metrica.Append("event", NamedEvent(name, std::move(parameters)));
}

void EngineAnalytics::CustomEvent(std::string_view name, EventFields parameters) {
    engine.Append("event", NamedEvent(name, std::move(parameters)));
}

void EngineAnalytics::SetUserId(std::string_view id) {
    engine.Append("user", {{"id", id}});
}

void CrashReporter::Log(std::string_view line) {
    crashLog.Append("log", {{"line", line}});
}

void CrashReporter::SetKey(std::string_view key, std::string_view value) {
    // The key is stored under "name", the same shape as a user property of the backend.
    crashLog.Append("key", {{"name", key}, {"value", value}});
}

void CrashReporter::SetUserId(std::string_view id) {
    crashLog.Append("user", {{"id", id}});
}

} // namespace purrlark
