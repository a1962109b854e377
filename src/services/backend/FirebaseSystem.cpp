/*
 * Signs the player in and moves the save between the game and the cloud. Authorize has to succeed
 * first: it sets the id that the save's path is built from, and without it the three save routines
 * answer false and send nothing. Both reading routines pass their answer through ReadAnswer, which
 * tells a damaged save from a connection that gave none, and record the outcome in
 * cloudSaveIsDamaged and cloudHoldsSave.
 */
#include "services/backend/FirebaseSystem.h"

#include "data/debug/DebugControlled.h"
#include "data/progress/FullProgress.h"
#include "engine/storage/Json.h"
#include "platform/Platform.h"
#include "services/backend/CloudDocument.h"

namespace purrlark {
namespace {

Database::Path ProgressPath(const std::string& userId) {
    return {"users", userId, "fullProgress"};
}

bool Succeeded(const Request& request, std::string_view what) {
    if (!request.HasSucceeded()) {
        Log::Warning("Cannot {}: {}", what, request.Error());
    }
    return request.HasSucceeded();
}

/// A page of something else, as a hotel's network sends before its sign-in, is no answer of the database. JSON, even
/// cut short, never begins so.
bool IsForeignPage(std::string_view body) {
    // A body that is empty or all blanks has no first character to look at, and does not count as
    // a foreign page.
    const auto start = body.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && body[start] == '<';
}

} // namespace

// The reader reports bad content by throwing a DataError, which ends here. A foreign page then
// counts as unreachable, so that a hotel's sign-in page does not mark the player's save as
// damaged.
FirebaseSystem::Answer FirebaseSystem::ReadAnswer(const Request& request,
                                                  const std::function<void(std::string_view)>& read) {
    if (!Succeeded(request, "read the cloud save")) {
        // Larger than any save: it came whole from the connection.
        return request.IsTooLarge() ? Answer::Damaged : Answer::Unreachable;
    }
    try {
        read(request.Body());
        return Answer::Read;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return IsForeignPage(request.Body()) ? Answer::Unreachable : Answer::Damaged;
    }
}

Routine FirebaseSystem::Authorize(std::string idToken, Container<bool> success) {
    CurrentAuthProvider = FirebaseAuthProvider::Google;
    // The token is passed on without a move, because the database needs it after the sign-in.
    const Request request = Platform::Current().signIn->RequestUserId(idToken);
    co_await request.WaitForEnd();
    success.Value() = Succeeded(request, "sign in");
    if (!success.Value()) {
        co_return;
    }
    // Flag, id and token are all set before local data starts to be sent, since a write is refused
    // without the flag and takes its path from the id. After a failed sign-in none of the three is
    // touched.
    isAuthorized = true;
    currentUserID = request.Body();
    Platform::Current().database->SetToken(std::move(idToken));
    StartSendingLocalDatas();

    BackendAnalytics::SetUserId(currentUserID);
    EngineAnalytics::SetUserId(currentUserID);
    CrashReporter::SetUserId(currentUserID);
    D2DAnalytics::SetUserId(currentUserID);
    D2DAnalytics::SocialNetworkConnect("GoogleMail");
    SetUserProperties();
}

void FirebaseSystem::CancelRequests() {
    // Has to be asked before the routines are stopped, as the fetch no longer runs afterwards.
    const bool wasFetching = fetch.IsRunning();
    StopAllRoutines();
    // Stopped routines run no further, so the flag is cleared here.
    isSendingLocalData = false;
    if (wasFetching) {
        DebugControlled::Log("RemoteConfig : FetchTask was canceled!");
        EndFetch(false);
    }
}

Routine FirebaseSystem::CheckPlayedTime(Container<bool> success) {
    if (!isAuthorized) {
        success.Value() = false;
        co_return;
    }
    // Asks for the seconds alone, which spares the download of the whole save.
    Database::Path path = ProgressPath(currentUserID);
    path.emplace_back(CloudDocument::PlayedTimeKey);
    const Request request = Platform::Current().database->Get(path);
    co_await request.WaitForEnd();
    const Answer answer = ReadAnswer(request, [this](std::string_view text) {
        // Parsing may throw, and comes before both assignments, so an unreadable answer leaves the
        // earlier values. An absent node counts as read, with 0 seconds and no save.
        const std::optional<int> seconds = CloudDocument::ParsePlayedTime(text);
        playedTime = seconds.value_or(0);
        cloudHoldsSave = seconds.has_value();
    });
    // An unreachable database clears this flag as well: only the success box tells it from a good
    // answer.
    cloudSaveIsDamaged = answer == Answer::Damaged;
    success.Value() = answer == Answer::Read;
}

Routine FirebaseSystem::GetFullProgressForCurrentUser(Container<bool> success) {
    if (!isAuthorized) {
        success.Value() = false;
        co_return;
    }
    const Request request = Platform::Current().database->Get(ProgressPath(currentUserID));
    co_await request.WaitForEnd();
    const Answer answer = ReadAnswer(request, [this](std::string_view text) {
        gottenProgress = CloudDocument::Parse(text);
        // Parse gives an empty progress for an absent node, so the content is asked, not the
        // pointer.
        cloudHoldsSave = gottenProgress->HoldsProgress();
    });
    cloudSaveIsDamaged = answer == Answer::Damaged;
    success.Value() = answer == Answer::Read;
    if (success.Value()) {
        LogIfEnabled(AnalyticsEventType::LoadFullProgress);
    }
}

Routine FirebaseSystem::SendJSONToUserDatabaseNode(std::string jsonValue, Container<bool> success) {
    if (!isAuthorized) {
        success.Value() = false;
        co_return;
    }
    const Request request = Platform::Current().database->Put(ProgressPath(currentUserID), jsonValue);
    co_await request.WaitForEnd();
    // A request that went through is not enough: the answer must also show that the data was
    // stored, and it is looked at only after a success.
    success.Value() = Succeeded(request, "write the cloud save") && Database::IsStored(request);
    if (success.Value()) {
        LogIfEnabled(AnalyticsEventType::SaveFullProgress);
    }
}

void FirebaseSystem::LogIfEnabled(AnalyticsEventType type, AnalyticsParameters::Parameters parameters) {
    if (DebugControlled::settings.enableLogEvents) {
        instance->LogEvent(type, std::move(parameters));
    }
}

} // namespace purrlark
