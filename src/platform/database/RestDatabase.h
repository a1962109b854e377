#pragma once

#include "engine/net/Http.h"
#include "platform/database/Database.h"

namespace purrlark {

/// GET, PUT and POST of "<base>/<path>.json", with the token as the query parameter "auth".
class RestDatabase final : public Database {
public:
    RestDatabase(std::string url, Http::Limits requestLimits) : base(std::move(url)), limits(requestLimits) {}

    /// The token goes only over https or to this machine; otherwise requests are made without it.
    void SetToken(std::string token) override;
    Request Ping() override;

    std::string Address(const Path& path) const;

private:
    Request Run(Operation operation, const Path& path, const std::string& json) override;

    std::string base;
    Http::Limits limits;
    std::string query;
};

} // namespace purrlark
