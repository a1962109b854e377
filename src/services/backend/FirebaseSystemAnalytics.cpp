/*
 * Splits events between two channels with different timing. The D2D side sends on the spot, while
 * the backend's side collects in eventQueue until SendEvents() drains it, or at once when
 * fastEventSending is on. Each channel tests its own switch as the event is logged, so turning the
 * backend's off later does not drop what is already queued.
 */
#include "services/backend/FirebaseSystem.h"

#include "data/debug/DebugControlled.h"
#include "engine/core/Enum.h"

namespace purrlark {

using AnalyticsParameters::Parameters;

void FirebaseSystem::LogEvent(AnalyticsEventType type, Parameters parameters) {
    LogEvent(std::string(EnumName(type)), std::move(parameters));
}

void FirebaseSystem::LogEvent(std::string name, Parameters parameters) {
    // This call only reads the name and parameters, so it must come before the next one, which
    // moves them away.
    SendD2DEvent(name, parameters);
    LogEventWithoutD2D(std::move(name), std::move(parameters));
}

void FirebaseSystem::LogEventWithoutD2D(AnalyticsEventType type, Parameters parameters) {
    auto [name, queued] = AnalyticsParameters::GetEvent(type, std::move(parameters));
    LogEventWithoutD2D(std::move(name), std::move(queued));
}

void FirebaseSystem::LogEventWithoutD2D(std::string name, Parameters parameters) {
    if (!DebugControlled::settings.enableLogEvents) {
        return;
    }
    eventQueue.emplace_back(std::move(name), std::move(parameters));
    if (DebugControlled::settings.fastEventSending) {
        SendEvents();
    }
}

void FirebaseSystem::SendD2DEvent(AnalyticsEventType type, const Parameters& parameters) {
    SendD2DEvent(EnumName(type), parameters);
}

void FirebaseSystem::SendD2DEvent(std::string_view name, const Parameters& parameters) {
    if (!DebugControlled::settings.enableD2DEvents) {
        return;
    }
    EventFields fields;
    for (const auto& parameter : parameters) {
        fields.push_back({parameter.name, parameter.GetValue()});
    }
    D2DAnalytics::CustomEvent(name, std::move(fields));
}

void FirebaseSystem::SendEvents() {
    // The queue is emptied before the first event goes out, so an event logged during the loop
    // waits for the next drain and cannot disturb the iteration.
    for (const auto& [name, parameters] : std::exchange(eventQueue, {})) {
        EventFields fields;
        for (const auto& parameter : parameters) {
            fields.push_back({parameter.name, parameter.value});
        }
        BackendAnalytics::LogEvent(name, std::move(fields));
    }
}

} // namespace purrlark
