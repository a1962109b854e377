/*
 * Turns a flat JSON object into values by key and serves them as text, integer or bool. Fetch only
 * obtains the text, from the address or from the settings file; lookups change once the caller
 * hands that text to Activate. The typed getters all go through GetString, so they share its order
 * of active values before defaults.
 */
#include "platform/RemoteConfig.h"

#include <charconv>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "platform/Deployment.h"

namespace purrlark {
namespace {

/// `source` names the file or address in faults.
RemoteConfig::Values ParseValues(std::string_view text, const std::string& source) {
    const Json document = ParseJson(text, source);
    if (!document.is_object()) {
        throw DataError(fmt::format("{}: expected an object", source));
    }
    RemoteConfig::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_structured()) {
            throw DataError(fmt::format("{}: {}: expected a text, a number, true or false", source, key));
        }
        if (value.is_string() && value.get_ref<const std::string&>().size() > LongestText) {
            throw DataError(fmt::format("{}: {}: is longer than any text, of {} bytes", source, key, LongestText));
        }
        // A null is left out, so its key falls through to the default. Other values are kept as
        // text: 5 becomes "5" and true becomes "true", which the getters convert back.
        if (!value.is_null()) {
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return values;
}

std::string Spell(const RemoteConfig::Value& value) {
    return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

} // namespace

RemoteConfig::RemoteConfig(const Deployment& deployment)
    : url(deployment.remoteConfigUrl), limits(deployment.RequestLimits()) {
    // Reading an object takes time by the square of its keys, and this one holds a few dozen.
    limits.maxBodySize = 64 * 1024;
}

Request RemoteConfig::Fetch() const {
    if (!url.empty()) {
        return Http::Send(Http::Method::Get, url, limits);
    }
    try {
        std::string values;
        Content::ReadOrShipped(SettingsPath("RemoteConfig"), [&](const std::string& text) {
            // The result is discarded: the parse is there to throw on an unusable text before that
            // text can become the answer.
            ParseValues(text, SettingsPath("RemoteConfig"));
            values = text;
        });
        return Request::Completed(values);
    } catch (const DataError& error) {
        return Request::Faulted(error.what());
    }
}

bool RemoteConfig::Activate(std::string_view answer) {
    try {
        // Parsing ends before the assignment, so a throw leaves the former values active. Clearing
        // the warned keys lets a new answer be warned of afresh.
        active = ParseValues(answer, Source());
        warnedOf.clear();
        return true;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

std::string RemoteConfig::GetString(std::string_view key) const {
    for (const Values* values : {&active, &defaults}) {
        // Presence decides, not content: an active empty text still hides the default.
        if (const auto found = values->find(key); found != values->end()) {
            return Spell(found->second);
        }
    }
    return {};
}

std::int64_t RemoteConfig::GetInteger(std::string_view key) const {
    const std::string text = GetString(key);
    std::int64_t number = 0;
    // A text that does not start with a number, or one too large, leaves 0, while "12abc" gives
    // 12. "true" needs its own case, and "false" comes out as 0 by itself.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return text == "true" ? 1 : number;
}

bool RemoteConfig::GetBool(std::string_view key) const {
    return GetInteger(key) != 0;
}

// Tries the value in force, then the shipped one. If the check refuses a remote "-3" but takes a
// shipped "5", the caller gets "5". An exception other than DataError passes straight through.
std::string RemoteConfig::GetChecked(std::string_view key,
                                     const std::function<void(const std::string& text)>& check) const {
    const std::string inForce = GetString(key);
    std::string problem;
    try {
        check(inForce);
        return inForce;
    } catch (const DataError& error) {
        problem = error.what();
    }
    // Only a value that ships serves: a default such as a cost of 0 would make an offer free.
    if (const auto found = Shipped().find(key); found != Shipped().end()) {
        const std::string replacement = Spell(found->second);
        try {
            check(replacement);
            // The insertion succeeds only for a key not yet in the set, which limits the warning
            // to one for each key until the next activation.
            if (warnedOf.emplace(key).second) {
                Log::Warning("{}: {}: {}; the shipped value is used in its place", Source(), key, problem);
            }
            return replacement;
        } catch (const DataError&) {
            // Thrown below as the fault of the value in force.
        }
    }
    throw DataError(fmt::format("the remote value {} {}", key, problem));
}

std::string RemoteConfig::Source() const {
    return url.empty() ? SettingsPath("RemoteConfig") : url;
}

const RemoteConfig::Values& RemoteConfig::Shipped() const {
    if (!shipped) {
        try {
            shipped =
                ParseValues(ReadFile(Content::Root() / SettingsPath("RemoteConfig")), SettingsPath("RemoteConfig"));
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            // An empty set marks the file as tried, so it is neither read nor logged again, and a
            // refused value then has no replacement.
            shipped.emplace();
        }
    }
    return *shipped;
}

} // namespace purrlark
