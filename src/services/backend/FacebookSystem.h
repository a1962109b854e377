#pragma once

#include <string>

#include "data/Container.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// The social sign-in. No such service stands behind it on the desktop: it is ready at once, nobody is ever logged in,
/// and its route to the backend always fails.
class FacebookSystem : public Singleton<FacebookSystem> {
public:
    bool InitCompleted = false;
    std::string AuthenticationToken;
    bool isAuthorized = false;
    bool AuthenticationTrialEnded = false;

    void TryToInit() { InitCompleted = true; }
    void Authenticate() { AuthenticationTrialEnded = true; }

    Routine AutoAuthenticateWithFirebase(Container<bool> success = {});
    /// Leaves the box alone when nobody is logged in.
    Routine AuthenticateWithFirebaseOnlyIfAlreadyLoggedIn(Container<bool> success = {});
    void CancelTrying();

private:
    void Wake() override;
};

} // namespace purrlark
