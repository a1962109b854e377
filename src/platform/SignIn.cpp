#include "platform/SignIn.h"

#include <cstdlib>

#include "engine/storage/DataFolder.h"
#include "platform/database/Database.h"

namespace purrlark {
namespace {

constexpr std::string_view ProfileName = "Profile.json";

struct Profile {
    std::string userId;

    PURRLARK_RECORD(userId)
};

std::string LocalUserId() {
    Profile profile = DataFolder::Load<Profile>(ProfileName).value_or(Profile());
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
    if (!Database::IsKey(userId)) {
        return Request::Faulted(fmt::format("{}: userId may hold only up to 128 letters, digits, \"-\" and \"_\"",
                                            isConfigured ? "Deployment.json" : ProfileName));
    }
    return Request::Completed(std::move(userId));
}

} // namespace purrlark
