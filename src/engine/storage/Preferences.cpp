#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/BackgroundSaves.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace purrlark {
namespace {

constexpr std::string_view FileName = "Preferences.json";

struct Preference {
    std::variant<int, float, std::string> value;
};

void Transfer(Archive& archive, Preference& preference) {
    std::visit([&](auto& value) { archive.Value(value); }, preference.value);
}

std::map<std::string, Preference, std::less<>> stored;
bool isChanged = false;
bool wasFlushed = false;
/// Once a run, before the first write that leaves out what was damaged.
bool isCopyKept = false;

/// What loading found to mend, told all at once when it is done; null at any other time.
std::vector<std::string>* loadRepairs = nullptr;

/// The file is written again without the fault, and a copy of it as it was is kept beside it. Faults found while
/// loading are told together, in a few lines however many there are.
void Report(std::string fault) {
    if (loadRepairs != nullptr) {
        loadRepairs->push_back(std::move(fault));
        return;
    }
    Log::Warning("{}", fault);
    if (DataFolder::IsOpen() && DataFolder::Exists(FileName)) {
        DataFolder::NoteRepaired(FileName);
        if (!std::exchange(isCopyKept, true)) {
            DataFolder::KeepCopy(FileName);
        }
    }
    isChanged = true;
}

/// Costs only this key: the rest of the file stays.
void Forget(std::string_view key, std::string fault) {
    Report(std::move(fault));
    if (const auto found = stored.find(key); found != stored.end()) {
        stored.erase(found);
    }
}

std::string Describe(const Preference& preference) {
    constexpr std::size_t LongestQuote = 40;
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value.size() <= LongestQuote ? DumpJson(value) : fmt::format("a text of {} bytes", value.size());
            } else {
                return DumpJson(value);
            }
        },
        preference.value);
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = stored.find(key);
    return found == stored.end() ? nullptr : std::get_if<T>(&found->second.value);
}

/// A key that holds another type than was asked for, as a damaged file may, is forgotten, and so told of once.
void ForgetMistyped(std::string_view key, std::string_view expected) {
    if (const auto found = stored.find(key); found != stored.end()) {
        Forget(key, fmt::format("{}: {}: expected {}, found {}", FileName, key, expected, Describe(found->second)));
    }
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old == nullptr || *old != value) {
        stored[std::string(key)].value = std::move(value);
        isChanged = true;
    }
}

void ReadEntry(const std::string& key, const Json& value) {
    Preference preference;
    if (value.is_number_float()) {
        preference.value = 0.0f;
    } else if (value.is_string()) {
        preference.value = std::string();
    }
    Archive::Read(value, fmt::format("{}: {}", FileName, key), UnknownKeys::Ignore,
                  [&](Archive& archive) { archive.Value(preference); });
    stored[key] = std::move(preference);
}

/// An entry that cannot be held is left out. Only a file that is no object at all is moved aside.
void ReadEntries(const std::string& text) {
    // A text that was not read leaves nothing behind, and the last good copy may be read after it.
    stored.clear();
    loadRepairs->clear();
    const Json document = ParseSave(text, FileName, *loadRepairs);
    if (!document.is_object()) {
        throw DataError(fmt::format("{}: expected an object, found {}", FileName, document.type_name()));
    }
    for (const auto& [key, value] : document.items()) {
        try {
            ReadEntry(key, value);
        } catch (const DataError& error) {
            Forget(key, error.what());
        }
    }
}

/// The nearest bound, and the repair told, for a stored number outside the bounds.
template <class T>
T Mend(std::string_view key, T value, Bounds bounds) {
    const double least = std::is_integral_v<T> ? std::ceil(bounds.least) : bounds.least;
    const double most = std::is_integral_v<T> ? std::floor(bounds.most) : bounds.most;
    const double number = static_cast<double>(value);
    if (number >= least && number <= most) {
        return value;
    }
    const T nearest = static_cast<T>(std::clamp(number, least, most));
    Report(fmt::format("{}: {}: {} is out of range, from {} to {}: {} is kept", FileName, key, value, bounds.least,
                       bounds.most, nearest));
    stored[std::string(key)].value = nearest;
    return nearest;
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return stored.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    if (const int* whole = Find<int>(key)) {
        return *whole;
    }
    // An editor may well write 2 as 2.0.
    const float* number = Find<float>(key);
    if (number != nullptr && *number == std::trunc(*number) &&
        std::abs(double{*number}) <= std::numeric_limits<int>::max()) {
        return static_cast<int>(*number);
    }
    ForgetMistyped(key, "a whole number");
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    // JSON has one kind of number, and an editor may well turn 2.0 into 2.
    if (const int* whole = Find<int>(key)) {
        return static_cast<float>(*whole);
    }
    if (const float* value = Find<float>(key)) {
        return *value;
    }
    ForgetMistyped(key, "a number");
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback, Bounds bounds) {
    const int value = GetInt(key, fallback);
    return HasKey(key) ? Mend(key, value, bounds) : value;
}

float Preferences::GetFloat(std::string_view key, float fallback, Bounds bounds) {
    const float value = GetFloat(key, fallback);
    return HasKey(key) ? Mend(key, value, bounds) : value;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    if (const std::string* value = Find<std::string>(key)) {
        return *value;
    }
    ForgetMistyped(key, "a text");
    return std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int Preferences::Increment(std::string_view key, int amount) {
    const int count = SaturatingAdd(GetInt(key), amount);
    SetInt(key, count);
    return count;
}

void Preferences::DeleteKey(std::string_view key) {
    isChanged |= stored.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    isChanged |= !stored.empty();
    stored.clear();
}

void Preferences::Flush() {
    if (DataFolder::IsOpen() && std::exchange(isChanged, false)) {
        BackgroundSaves::Write(FileName, ToJson(stored) + '\n');
        wasFlushed = true;
    }
}

void Preferences::Load() {
    stored.clear();
    isChanged = false;
    wasFlushed = false;
    isCopyKept = false;
    std::vector<std::string> repairs;
    loadRepairs = &repairs;
    try {
        DataFolder::Read(FileName, ReadEntries);
    } catch (...) {
        loadRepairs = nullptr;
        throw;
    }
    loadRepairs = nullptr;
    if (!repairs.empty()) {
        DataFolder::KeepMended(FileName, repairs);
        isCopyKept = true;
        // At once, so that the last good copy is of the mended file.
        DataFolder::Save(FileName, stored);
    }
}

void Preferences::Unload() {
    if (DataFolder::IsOpen() && (isChanged || wasFlushed)) {
        DataFolder::Save(FileName, stored);
    }
    stored.clear();
}

} // namespace purrlark
