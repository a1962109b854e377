#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/Container.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "services/analytics/AnalyticsEventType.h"
#include "services/analytics/AnalyticsParameters.h"

namespace purrlark {

class Request;
struct FullProgress;
struct TestingData;

/// The game's one connection to its backend: sign-in, the player's node of the database, remote configuration and test
/// results. It is also the front for two analytics channels, each behind its own switch in the debug settings.
///
/// Each routine sets its box once, when it ends, and retries nothing. One that is stopped leaves the box as it was.
class FirebaseSystem : public Singleton<FirebaseSystem> {
public:
    enum class FirebaseAuthProvider { None, Google, Facebook };

    static constexpr int NothingRead = -1;

    // Sign-in. There is no signing out.

    bool isAuthorized = false;
    /// Empty before a sign-in.
    std::string currentUserID;
    FirebaseAuthProvider CurrentAuthProvider = FirebaseAuthProvider::None;

    Routine Authorize(std::string idToken, Container<bool> success = {});
    std::string GetPlayerID() const { return currentUserID; }

    /// Stops all its routines. A fetch of the remote configuration ends as cancelled.
    void CancelRequests();

    // The stored progress. Before a sign-in these fail at once.

    /// From the last read that succeeded; 0 when nothing is stored.
    int playedTime = NothingRead;
    /// From the same read, or from the last download, which may hold played seconds and nothing to load. A save made
    /// in the first half minute of a new profile holds 0 seconds.
    bool cloudHoldsSave = false;
    /// From the last download that succeeded. It has been read as a damaged local save would be.
    std::shared_ptr<const FullProgress> gottenProgress;
    /// From the last read that failed: the cloud answered, with a save that cannot be read at all or whose played
    /// seconds cannot. The connection was not at fault.
    bool cloudSaveIsDamaged = false;

    Routine CheckPlayedTime(Container<bool> success = {});
    Routine GetFullProgressForCurrentUser(Container<bool> success = {});
    Routine SendJSONToUserDatabaseNode(std::string jsonValue, Container<bool> success = {});

    // Remote configuration, fetched once a run. The values are read from Platform's `remoteConfig`.

    /// A listener that starts late has missed these, and looks at the flag instead.
    Event<> OnRemoteConfigFetched;
    Event<> OnRemoteConfigFailedOrCanceled;
    bool RemoteConfigFetchTryWasEnded = false;

    void RemoteConfigInitialize();

    // Test results. One that does not reach the backend waits in a queue of files.

    static inline Event<> OnTestingDataSent;
    static inline Event<> OnTestingDataSavedLocal;

    void SendTestingData(int levelIndex, int levelVersion, const TestingData& testingData);
    Routine SendTestingDataToItsNode(int levelIndex, int levelVersion, TestingData testingData, Container<bool> success,
                                     bool autoSaveIfNoInternet);
    static void SaveDataToLocal(int levelIndex, int levelVersion, const TestingData& testingData);

    // Analytics

    /// To both channels.
    void LogEvent(AnalyticsEventType type, AnalyticsParameters::Parameters parameters = {});
    void LogEvent(std::string name, AnalyticsParameters::Parameters parameters = {});

    /// To both channels, and to neither while the backend's is switched off: what most senders want.
    static void LogIfEnabled(AnalyticsEventType type, AnalyticsParameters::Parameters parameters = {});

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
    enum class Answer { Read, Unreachable, Damaged };

    void Wake() override { ClaimPersistent(); }
    void Start() override { RemoteConfigInitialize(); }

    /// Whether the request succeeded and `read`, which throws a DataError to refuse it, took its answer.
    static Answer ReadAnswer(const Request& request, const std::function<void(std::string_view)>& read);

    Routine FetchCoroutine();
    void EndFetch(bool isActivated);
    void StartSendingLocalDatas();
    Routine SendLocalDatas();

    RoutineHandle fetch;
    bool isSendingLocalData = false;
    std::deque<AnalyticsParameters::NamedEvent> eventQueue;
};

} // namespace purrlark
