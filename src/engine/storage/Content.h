#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"

namespace purrlark {

/// The files that ship with the game, by relative path such as "levels/Level_7.json". They lie beside the program in
/// "content", or in "../share/purrlark" once installed. Whatever is missing is thrown as a DataError.
class Content {
public:
    /// Files in this folder replace the shipped ones of the same relative path. An empty path means none.
    static void SetOverrideFolder(const std::filesystem::path& folder);

    /// The folder of the shipped files.
    static const std::filesystem::path& Root();

    static bool Exists(std::string_view path);
    /// The override folder holds that file: whatever is wrong with it was brought from outside.
    static bool IsReplaced(std::string_view path);
    /// Where the file is on disk, for libraries that open files themselves.
    static std::filesystem::path Locate(std::string_view path);
    static std::string Read(std::string_view path);
    /// Hands `use` the text of the file in force. Where that is a replacement and `use` throws a DataError, which names
    /// the file and field, the fault is warned of, once until the folder is set again, and `use` is handed the shipped
    /// file instead. False when nothing is shipped under a faulty replacement. A fault of a shipped file is thrown.
    static bool ReadOrShipped(std::string_view path, const std::function<void(const std::string& text)>& use);
    /// Warns of a fault of the replacement at `path`, unless one was warned of since the folder was set: however often
    /// the game reads the file, one fault is one line.
    static void WarnOfReplaced(std::string_view path, std::string_view fault);

    /// The paths of all files in and below a folder that end in `suffix`, sorted, each with the folder in front.
    static std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

    /// A faulty replacement gives way to the shipped file, as with ReadOrShipped(); with nothing shipped under it, the
    /// record keeps its defaults.
    template <class Record>
    static Record Load(std::string_view path, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
        Record record{};
        ReadOrShipped(path, [&](const std::string& text) { record = FromJson<Record>(text, path, unknownKeys); });
        return record;
    }
};

} // namespace purrlark
