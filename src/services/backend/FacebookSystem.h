#pragma once

#include <string>

#include "data/Container.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// The social sign-in. It only mirrors the platform's login: its route to the backend always fails.
class FacebookSystem : public Singleton<FacebookSystem> {
public:
    bool InitCompleted = false;
    std::string AuthenticationToken;
    bool isAuthorized = false;
    bool AuthenticationTrialEnded = false;

    void TryToInit();
    void Authenticate();

    Routine AutoAuthenticateWithFirebase(Container<bool> success = {});
    /// Leaves the box alone when nobody is logged in.
    Routine AuthenticateWithFirebaseOnlyIfAlreadyLoggedIn(Container<bool> success = {});
    void CancelTrying();

private:
    void Wake() override;

    void InitCallback();
    void AuthCallback();
};

} // namespace purrlark
