#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Content.h"
#include "lab/ContentRecords.h"

namespace purrlark {

/// Gathers the faults of the content, each a line that names its file and field. A fault never ends the check.
///
/// To check a new settings file, add it to ContentRecords(). Pictures and text keys need no registering: whatever
/// looks like one, in any settings file or in the source code, must exist.
class ContentCheck {
public:
    const std::vector<std::string>& Faults() const { return faults; }

    void Fault(std::string_view file, std::string_view field, std::string_view problem);
    void Require(bool isSound, std::string_view file, std::string_view field, std::string_view problem);
    /// What `step` throws, or logs as an error or a warning, is a fault: the game warns of content that it refuses.
    void Attempt(const std::function<void()>& step);

    /// The file in force, even a replacement that the game would refuse. Nothing when it is missing or faulty.
    template <class Record>
    std::optional<Record> Load(std::string_view path, UnknownKeys unknownKeys = UnknownKeys::Refuse) {
        std::optional<Record> record;
        Attempt([&] { record = FromJson<Record>(Content::Read(path), path, unknownKeys); });
        return record;
    }

    /// The same for a file of the registry, whose record is read as the game reads it.
    std::optional<std::any> Load(const ContentRecord& record) {
        std::optional<std::any> read;
        Attempt([&] { read = record.read(Content::Read(record.path)); });
        return read;
    }

    void RequireText(std::string_view key, std::string_view file, std::string_view field);
    /// For a text that may be a picture's name, a text key, the beginning of either, or neither.
    void CheckName(std::string_view name, std::string_view file, std::string_view field);

    /// CheckTexts() and CheckPictures() fill these, and so go first.
    std::set<std::string, std::less<>> textKeys;
    std::set<std::string, std::less<>> pictureNames;

private:
    /// Two checks may come upon the same fault, or the game's warning of it; it is listed once.
    void Add(std::string fault);

    std::vector<std::string> faults;
};

void CheckTexts(ContentCheck& check);
void CheckPictures(ContentCheck& check);
void CheckLevels(ContentCheck& check);
void CheckSettings(ContentCheck& check);
/// Each number of a record must have the bounds that the game holds it to. A record that many files are read as is
/// named by their folder.
void CheckBounds(ContentCheck& check, const std::vector<ContentRecord>& records);
/// The string literals of every C++ file in and below that folder.
void CheckSources(ContentCheck& check, const std::filesystem::path& folder);

/// All of the above. The sources are checked when the content is that of a build tree.
std::vector<std::string> CheckContent();

} // namespace purrlark
