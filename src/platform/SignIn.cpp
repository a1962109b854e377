/*
 * Answers both sign-in steps on the spot, with requests already completed or faulted. The token
 * comes from the environment, and the id from the configuration or else from a profile in the data
 * folder, which is made when needed.
 */
#include "platform/SignIn.h"

#include <cstdlib>

#include "engine/storage/DataFolder.h"
#include "platform/database/Database.h"

namespace purrlark {
namespace {

constexpr std::string_view ProfileName = "Profile.json";
constexpr std::string_view KeyRule = "may hold only up to 128 letters, digits, \"-\" and \"_\"";

struct Profile {
    std::string userId;

    PURRLARK_RECORD(userId)
};

/// An id that is no key would fail every request from now on: it is mended as a damaged value is, with a new one.
std::string LocalUserId() {
    Profile profile = DataFolder::Load<Profile>(ProfileName).value_or(Profile());
    // An empty id just means a new profile, so it is not noted as mended. Both cases meet below,
    // where the new key is saved so that later calls find the same one.
    if (!profile.userId.empty() && !Database::IsKey(profile.userId)) {
        DataFolder::KeepMended(ProfileName, {fmt::format("{}: userId: {}: a new one is made", ProfileName, KeyRule)});
        profile.userId.clear();
    }
    if (profile.userId.empty()) {
        profile.userId = Database::RandomKey();
        DataFolder::Save(ProfileName, profile);
    }
    return profile.userId;
}

} // namespace

Request ProfileSignIn::RequestToken() {
    const char* token = std::getenv("PURRLARK_AUTH_TOKEN");
    return Request::Completed(token != nullptr ? token : "");
}

Request ProfileSignIn::RequestUserId(const std::string&) {
    const bool isConfigured = !configuredId.empty();
    std::string userId = isConfigured ? configuredId : LocalUserId();
    // A configured id that is no key is refused, not replaced as a stored one is.
    if (!Database::IsKey(userId)) {
        return Request::Faulted(fmt::format("{}: userId {}", isConfigured ? "Deployment.json" : ProfileName, KeyRule));
    }
    return Request::Completed(std::move(userId));
}

} // namespace purrlark
