/*
 * Starts the platform's social login and copies what its callbacks bring into public fields. Wake
 * can lead to InitCallback, which releases the routine that waits for InitCompleted, and
 * Authenticate leads to AuthCallback, which takes over the token.
 */
#include "services/backend/FacebookSystem.h"

#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/analytics/Channels.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void FacebookSystem::Wake() {
    if (ClaimPersistent()) {
        TryToInit();
    }
}

void FacebookSystem::TryToInit() {
    SocialLogin& login = *Platform::Current().socialLogin;
    if (login.IsInitialized()) {
        login.ReportActivation();
    } else {
        // Game time stands still while the login hides the game, and then runs at scale 1 again.
        login.Initialize([this] { InitCallback(); }, [](bool isGameShown) { Time::scale = isGameShown ? 1 : 0; });
    }
}

void FacebookSystem::InitCallback() {
    // Set even if the login could not be initialized, so that the waiting routine goes on.
    InitCompleted = true;
    if (SocialLogin& login = *Platform::Current().socialLogin; login.IsInitialized()) {
        login.ReportActivation();
    }
}

void FacebookSystem::Authenticate() {
    Platform::Current().socialLogin->LogIn([this] { AuthCallback(); });
}

void FacebookSystem::AuthCallback() {
    const SocialLogin& login = *Platform::Current().socialLogin;
    isAuthorized = login.IsLoggedIn();
    if (isAuthorized) {
        AuthenticationToken = login.AccessToken();
        D2DAnalytics::SocialNetworkConnect("Facebook");
    }
    // Set after a refusal too: it tells that the attempt is over, not that it succeeded.
    AuthenticationTrialEnded = true;
}

Routine FacebookSystem::AutoAuthenticateWithFirebase(Container<bool> success) {
    success.Value() = false;
    AuthenticationTrialEnded = true;
    co_return;
}

Routine FacebookSystem::AuthenticateWithFirebaseOnlyIfAlreadyLoggedIn(Container<bool> success) {
    while (!InitCompleted) {
        co_await NextFrame();
    }
    if (Platform::Current().socialLogin->IsLoggedIn()) {
        co_await StartRoutine(AutoAuthenticateWithFirebase(success));
    }
}

void FacebookSystem::CancelTrying() {
    AuthenticationTrialEnded = true;
    StopAllRoutines();
    // StopAllRoutines above ends only this object's routines, so the backend is told separately.
    FirebaseSystem::instance->CancelRequests();
}

} // namespace purrlark
