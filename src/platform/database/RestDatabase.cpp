/*
 * Turns each operation on a node into one HTTP request for the node's address. SetToken() prepares
 * the query that Address() adds to the requests made from then on. Ping() asks for the bare base
 * address, without a path or the token.
 */
#include "platform/database/RestDatabase.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace purrlark {

void RestDatabase::SetToken(std::string token) {
    // Cleared first, so that an empty token or an unsuitable address also ends the use of an
    // earlier token.
    query.clear();
    if (token.empty()) {
        return;
    }
    if (Url::Scheme(base) == "https" || Url::IsLoopback(base)) {
        query = "?auth=" + Url::Escape(token);
    } else {
        Log::Warning("Deployment.json: databaseUrl is not https, so the sign-in token is not sent");
    }
}

Request RestDatabase::Ping() {
    return Http::Send(Http::Method::Get, base, limits);
}

std::string RestDatabase::Address(const Path& path) const {
    std::string address = base;
    for (const std::string& key : path) {
        address = Url::Join(address, key);
    }
    return address + ".json" + query;
}

Request RestDatabase::Run(Operation operation, const Path& path, const std::string& json) {
    const auto method = operation == Operation::Get   ? Http::Method::Get
                        : operation == Operation::Put ? Http::Method::Put
                                                      : Http::Method::Post;
    return Http::Send(method, Address(path), limits, json);
}

} // namespace purrlark
