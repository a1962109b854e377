#pragma once

#include <map>
#include <string>

#include "engine/net/Http.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// Every address and id of the outside services. A service whose address is empty works locally.
struct Deployment {
    /// Whose save it is. When empty, a random id is made for this data folder.
    std::string userId;
    /// Holds the database while there is no `databaseUrl`. Relative to the data folder, or to "~/".
    std::string cloudFolder = "Cloud";
    std::string databaseUrl;
    std::string remoteConfigUrl;
    /// The base of "getDateTime".
    std::string functionsUrl;
    float requestTimeoutInSec = 8;

    std::string feedbackAddress;
    std::string storeUrl;
    std::string websiteUrl;

    /// By the name of an achievement or of a city.
    std::map<std::string, std::string> achievementIds;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, userId, cloudFolder, databaseUrl, remoteConfigUrl, functionsUrl);
        PURRLARK_BOUNDED(archive, requestTimeoutInSec, 1, 60);
        PURRLARK_FIELDS(archive, feedbackAddress, storeUrl, websiteUrl, achievementIds);
        // Without them no achievement would ever be reported.
        archive.Require(!achievementIds.empty(), "achievementIds", "needs the ids of the achievements");
    }

    /// The shipped settings, with whatever keys the data folder's "Deployment.json" sets in their place.
    static Deployment Load();

    Http::Limits RequestLimits() const { return {.timeout = requestTimeoutInSec}; }
};

} // namespace purrlark
