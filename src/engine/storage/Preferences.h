#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/storage/Archive.h"

namespace purrlark {

/// Small values by key, kept as one flat object in the data folder. A key that is absent reads as the fallback. So does
/// one that holds another type, as a damaged file may: it is logged, naming the key, and forgotten, and a copy of the
/// file as it was is kept beside it. An int may be read from a whole float. While no data folder is open they live in
/// memory only.
class Preferences {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    /// For a value that can only be within these bounds, such as a count that is never negative. One outside them, as
    /// an edited or damaged file may hold, is mended to the nearest bound and told as any other repair.
    static int GetInt(std::string_view key, int fallback, Bounds bounds);
    static float GetFloat(std::string_view key, float fallback, Bounds bounds);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Nothing for a key that is absent or holds no date, such as the empty text that a restored snapshot leaves.
    static std::optional<DateTime> GetDate(std::string_view key) { return DateTime::Parse(GetString(key)); }

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetDate(std::string_view key, DateTime value) { SetString(key, value.ToString()); }

    /// Adds to a stored count, saturating, and returns the new count.
    static int Increment(std::string_view key, int amount = 1);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file when something has changed. The application calls it after every tick; game code need not.
    static void Flush();

private:
    friend class Storage;

    static void Load();
    /// Has a last try at what an earlier Flush() failed to write, and forgets everything.
    static void Unload();
};

} // namespace purrlark
