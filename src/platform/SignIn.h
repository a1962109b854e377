#pragma once

#include <string>

#include "engine/net/Request.h"

namespace purrlark {

/// Tells who is playing, in two steps. A token is never logged or stored.
class SignIn {
public:
    virtual ~SignIn() = default;

    /// The answer is the player's token, which may be empty.
    virtual Request RequestToken() = 0;
    /// The answer is the id of that token's owner, fit to be a key of the database.
    virtual Request RequestUserId(const std::string& token) = 0;

    /// No account with any provider stands behind the id.
    virtual bool IsLocalProfile() const { return false; }
};

/// The token comes from the environment's PURRLARK_AUTH_TOKEN. The id is the configured one, or else a random one that
/// is kept in the data folder; a kept one that is no key of the database is replaced, and the file noted as mended.
class ProfileSignIn final : public SignIn {
public:
    explicit ProfileSignIn(std::string userId) : configuredId(std::move(userId)) {}

    Request RequestToken() override;
    Request RequestUserId(const std::string& token) override;
    bool IsLocalProfile() const override { return true; }

private:
    std::string configuredId;
};

} // namespace purrlark
