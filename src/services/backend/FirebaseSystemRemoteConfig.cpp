/*
 * Gives the remote configuration its defaults, then runs one fetch in the background. Both a
 * failed and a finished request end in EndFetch(), which raises one of the two events and then
 * marks the try as over, so waiting code is released either way.
 */
#include "data/debug/DebugControlled.h"
#include "platform/Platform.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void FirebaseSystem::RemoteConfigInitialize() {
    Platform::Current().remoteConfig.SetDefaults({
        {"current_promo_name", "None"},
        {"current_promo_type", "None"},
        {"current_promo_start_dateTime", "none"},
        {"current_promo_expire_dateTime", "none"},
        {"promo_kit_content", "none"},
        {"current_promo_comment", "none"},
        {"current_inGamePromo_cost", 0},
        {"current_promo_weight", -1},
        {"current_promo_is_debug", false},
    });
    fetch = StartRoutine(FetchCoroutine());
}

Routine FirebaseSystem::FetchCoroutine() {
    const Request request = Platform::Current().remoteConfig.Fetch();
    co_await request.WaitForEnd();
    if (!request.HasSucceeded()) {
        Log::Warning("Cannot fetch the remote configuration: {}", request.Error());
        DebugControlled::Log("RemoteConfig : FetchTask was faulted!");
        EndFetch(false);
        co_return;
    }
    DebugControlled::Log("RemoteConfig : FetchTask was completed!");
    // A download that succeeded can still be refused here, and then counts as a failed fetch for
    // the listeners.
    const bool isActivated = Platform::Current().remoteConfig.Activate(request.Body());
    EndFetch(isActivated);
    DebugControlled::Log(isActivated ? "RemoteConfig : ActivateFetched was successful!"
                                     : "RemoteConfig : ActivateFetched was failed!");
}

void FirebaseSystem::EndFetch(bool isActivated) {
    (isActivated ? OnRemoteConfigFetched : OnRemoteConfigFailedOrCanceled).Raise();
    // Set after the event, so a handler that reads the flag while it runs still finds it false.
    RemoteConfigFetchTryWasEnded = true;
}

} // namespace purrlark
