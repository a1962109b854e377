#pragma once

#include <filesystem>

namespace purrlark {

/// Keeps Content, the DataFolder and the Preferences usable for as long as it lives, which must be longer than any
/// scene. There is one at a time.
class Storage {
public:
    /// Throws a DataError, one line fit for the player, when the content is missing or the folder is in use.
    explicit Storage(const std::filesystem::path& dataFolder, const std::filesystem::path& contentOverride = {});
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    /// Flushes the preferences.
    ~Storage();
};

} // namespace purrlark
