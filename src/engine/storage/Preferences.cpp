#include "engine/storage/Preferences.h"

#include <map>
#include <variant>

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

template <class T>
const T* Find(std::string_view key) {
    const auto found = stored.find(key);
    return found == stored.end() ? nullptr : std::get_if<T>(&found->second.value);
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

/// One bad entry has the file moved aside, but does not cost the player the others.
void ReadEntries(const std::string& text) {
    const Json document = ParseJson(text, FileName);
    if (!document.is_object()) {
        throw DataError(fmt::format("{}: expected an object, found {}", FileName, document.type_name()));
    }
    std::string fault;
    for (const auto& [key, value] : document.items()) {
        try {
            ReadEntry(key, value);
        } catch (const DataError& error) {
            fault = error.what();
        }
    }
    if (!fault.empty()) {
        isChanged = true;
        throw DataError(fault);
    }
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return stored.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    // JSON has one kind of number, and an editor may well turn 2.0 into 2.
    if (const int* whole = Find<int>(key)) {
        return static_cast<float>(*whole);
    }
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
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
    DataFolder::Read(FileName, ReadEntries);
}

void Preferences::Unload() {
    if (DataFolder::IsOpen() && (isChanged || wasFlushed)) {
        DataFolder::Save(FileName, stored);
    }
    stored.clear();
}

} // namespace purrlark
