#include "services/backend/FacebookSystem.h"

#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void FacebookSystem::Wake() {
    if (ClaimPersistent()) {
        TryToInit();
    }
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
    if (isAuthorized) {
        co_await StartRoutine(AutoAuthenticateWithFirebase(success));
    }
}

void FacebookSystem::CancelTrying() {
    AuthenticationTrialEnded = true;
    StopAllRoutines();
    FirebaseSystem::instance->CancelRequests();
}

} // namespace purrlark
