#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/net/Http.h"

namespace purrlark {

struct Deployment;

/// Values that steer the game from outside: one flat JSON object, fetched from its address or else read from the
/// shipped "settings/RemoteConfig.json". A key reads as its active value, or its default, or as "", 0 and false.
class RemoteConfig {
public:
    using Value = std::variant<std::string, std::int64_t, bool>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit RemoteConfig(const Deployment& deployment);

    void SetDefaults(Values values) { defaults = std::move(values); }

    Request Fetch() const;
    /// Makes a fetched answer the active values. False, with no change, when any of it is unusable.
    bool Activate(std::string_view answer);

    // Each converts from the other two kinds.
    std::string GetString(std::string_view key) const;
    std::int64_t GetInteger(std::string_view key) const;
    bool GetBool(std::string_view key) const;

private:
    std::string url;
    Http::Limits limits;
    Values defaults;
    Values active;
};

} // namespace purrlark
