#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

    /// The text of `key` that `check` takes without a DataError, which says what is wrong. Where it refuses the value
    /// in force, the shipped file's value serves in its place, warned of once for each answer. Without a shipped value
    /// that it takes, the refusal is thrown.
    std::string GetChecked(std::string_view key, const std::function<void(const std::string& text)>& check) const;

private:
    /// The file or the address that the answer comes from.
    std::string Source() const;
    const Values& Shipped() const;

    std::string url;
    Http::Limits limits;
    Values defaults;
    Values active;
    /// Read once, when a value in force is first refused.
    mutable std::optional<Values> shipped;
    mutable std::set<std::string, std::less<>> warnedOf;
};

} // namespace purrlark
