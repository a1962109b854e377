#pragma once

#include <string>

#include "data/Container.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// The sign-in with the games service, whose token then opens the backend.
class GooglePlayServicesSystem : public Singleton<GooglePlayServicesSystem> {
public:
    /// The latest attempt has been answered or cancelled.
    bool AuthenticationTrialEnded = false;
    /// These two keep the latest success. The token must never be logged or stored.
    std::string AuthenticationToken;
    bool isAuthorized = false;

    /// True when this attempt signed in with both the games service and the backend.
    Routine AutoAuthenticateWithFirebase(Container<bool> success = {});

    /// Starts an attempt, in place of one that is still waiting.
    void Authenticate();
    /// Also stops everything else that the backend is waiting for.
    void CancelTrying();

private:
    void Wake() override { ClaimPersistent(); }

    Routine RequestToken();
    void LoginCallBack(bool success, const std::string& token);

    RoutineHandle attempt;
    bool hasAttemptSucceeded = false;
};

} // namespace purrlark
