#pragma once

#include <deque>
#include <string>

#include "engine/scene/Singleton.h"
#include "services/analytics/AnalyticsEventType.h"
#include "services/analytics/AnalyticsParameters.h"

namespace purrlark {

struct TestingData;

/// The backend. It is also the front for two analytics channels, each behind its own switch in the debug settings.
class FirebaseSystem : public Singleton<FirebaseSystem> {
public:
    enum class FirebaseAuthProvider { None, Google, Facebook };

    // TODO: sign-in, the database, remote configuration and test results.
    bool isAuthorized = false;
    std::string currentUserID;
    FirebaseAuthProvider CurrentAuthProvider = FirebaseAuthProvider::None;
    std::string GetPlayerID() const { return currentUserID; }
    void SendTestingData(int /*levelIndex*/, int /*levelVersion*/, const TestingData&) {}

    // Analytics

    /// To both channels.
    void LogEvent(AnalyticsEventType type, AnalyticsParameters::Parameters parameters = {});
    void LogEvent(std::string name, AnalyticsParameters::Parameters parameters = {});

    /// Queues the event for the backend's channel until the next SendEvents().
    void LogEventWithoutD2D(AnalyticsEventType type, AnalyticsParameters::Parameters parameters = {});
    void LogEventWithoutD2D(std::string name, AnalyticsParameters::Parameters parameters = {});

    /// Sends at once, with every value as text.
    void SendD2DEvent(AnalyticsEventType type, const AnalyticsParameters::Parameters& parameters = {});
    void SendD2DEvent(std::string_view name, const AnalyticsParameters::Parameters& parameters = {});

    /// Sends what is queued, whatever the switches now say. The loading scenes call it.
    void SendEvents();

    static void SetUserProperties();

private:
    void Wake() override { ClaimPersistent(); }

    std::deque<AnalyticsParameters::NamedEvent> eventQueue;
};

} // namespace purrlark
