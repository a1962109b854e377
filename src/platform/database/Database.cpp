/*
 * Chooses where the shared tree lives and holds the checks around every request. An empty
 * databaseUrl means a folder and anything else a server; Open() and Locate() both test this and
 * have to agree. Get(), Put() and Push() all pass through Submit(), which checks the path before
 * the virtual Run() sees it. Parse() and IsStored() judge what comes back.
 */
#include "platform/database/Database.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "platform/Deployment.h"
#include "platform/database/FolderDatabase.h"
#include "platform/database/RestDatabase.h"

namespace purrlark {
namespace {

std::filesystem::path LocateCloudFolder(const std::string& folder) {
    const char* home = std::getenv("HOME");
    if (home != nullptr && folder.starts_with("~/")) {
        return std::filesystem::path(home) / folder.substr(2);
    }
    // An absolute folder takes the place of the data folder's path, because a path's operator/
    // then drops its left side.
    return DataFolder::IsOpen() ? DataFolder::Path() / folder : std::filesystem::path(folder);
}

} // namespace

std::unique_ptr<Database> Database::Open(const Deployment& deployment) {
    if (deployment.databaseUrl.empty()) {
        return std::make_unique<FolderDatabase>(LocateCloudFolder(deployment.cloudFolder));
    }
    return std::make_unique<RestDatabase>(deployment.databaseUrl, deployment.RequestLimits());
}

Database::Place Database::Locate(const Deployment& deployment) {
    if (!deployment.databaseUrl.empty()) {
        return Place::Server;
    }
    if (!DataFolder::IsOpen()) {
        return Place::OwnFolder;
    }
    const auto inside = LocateCloudFolder(deployment.cloudFolder)
                            .lexically_normal()
                            .lexically_relative(DataFolder::Path().lexically_normal());
    // With the data folder at /data, "cloud" gives "cloud" and lies inside, while "../shared"
    // gives "../shared" and is the player's own. The result is empty when no relative path can be
    // formed.
    return inside.empty() || *inside.begin() == ".." ? Place::OwnFolder : Place::DataFolder;
}

bool Database::IsKey(std::string_view text) {
    constexpr std::size_t MaxLength = 128;
    constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return !text.empty() && text.size() <= MaxLength && text.find_first_not_of(Letters) == std::string_view::npos;
}

std::string Database::RandomKey() {
    std::random_device device;
    // Each draw is padded to eight hex digits, so the key has 16 characters and passes IsKey().
    return fmt::format("{:08x}{:08x}", device(), device());
}

bool Database::IsReachable(const Request& ping) {
    // A host may well refuse or redirect a request for its bare address: it has answered all the same.
    constexpr int FirstServerError = 500;
    // So 404 counts as reached, while an unsuccessful request with 503 or without a status does
    // not.
    return ping.HasSucceeded() || (ping.Status() > 0 && ping.Status() < FirstServerError);
}

Json Database::Parse(std::string_view answer, std::string_view source) {
    // Parsing takes time by the square of a node's children. A finished game's save has about two thousand values.
    constexpr int MostValues = 6000;
    if (answer.size() > Http::Limits().maxBodySize) {
        throw DataError(fmt::format("{}: is larger than any save", source));
    }
    // Counts commas in the raw text, before the costly parse. Those inside strings count too, so
    // 6000 are refused even where the values are fewer.
    if (std::ranges::count(answer, ',') >= MostValues) {
        throw DataError(fmt::format("{}: holds more than {} values", source, MostValues));
    }
    std::vector<std::string> ignored;
    return ParseSave(answer, source, ignored);
}

bool Database::IsStored(const Request& write) {
    return write.HasSucceeded() && (write.Body().empty() || Json::accept(write.Body()));
}

Request Database::Submit(Operation operation, const Path& path, const std::string& json) {
    if (path.empty() || !std::ranges::all_of(path, IsKey)) {
        return Request::Faulted("not a path of the database");
    }
    return Run(operation, path, json);
}

} // namespace purrlark
