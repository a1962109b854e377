#pragma once

#include <string>
#include <string_view>

namespace purrlark {

/// Small values by key, kept as one flat object in the data folder. A key that is absent or holds another type reads as
/// the fallback. While no data folder is open they live in memory only.
class Preferences {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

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
