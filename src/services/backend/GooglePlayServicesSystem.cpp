/*
 * Gets a token from the games service and passes it to the backend's sign-in. Authenticate()
 * starts the request, LoginCallBack() records its outcome, and the waiting routine watches
 * AuthenticationTrialEnded frame by frame.
 */
#include "services/backend/GooglePlayServicesSystem.h"

#include "platform/Platform.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

Routine GooglePlayServicesSystem::AutoAuthenticateWithFirebase(Container<bool> success) {
    success.Value() = false;
    Authenticate();
    while (!AuthenticationTrialEnded) {
        co_await NextFrame();
    }
    // Tests this attempt's own result, because isAuthorized stays true after an earlier success.
    if (hasAttemptSucceeded) {
        co_await StartRoutine(FirebaseSystem::instance->Authorize(AuthenticationToken, success));
    }
}

void GooglePlayServicesSystem::Authenticate() {
    // The older request is stopped first, or its late answer could end the new attempt.
    attempt.Stop();
    AuthenticationTrialEnded = false;
    hasAttemptSucceeded = false;
    attempt = StartRoutine(RequestToken());
}

Routine GooglePlayServicesSystem::RequestToken() {
    const Request request = Platform::Current().signIn->RequestToken();
    co_await request.WaitForEnd();
    LoginCallBack(request.HasSucceeded(), request.Body());
}

void GooglePlayServicesSystem::LoginCallBack(bool success, const std::string& token) {
    if (success) {
        AuthenticationToken = token;
        isAuthorized = true;
    }
    hasAttemptSucceeded = success;
    AuthenticationTrialEnded = true;
}

void GooglePlayServicesSystem::CancelTrying() {
    AuthenticationTrialEnded = true;
    StopAllRoutines();
    FirebaseSystem::instance->CancelRequests();
}

} // namespace purrlark
