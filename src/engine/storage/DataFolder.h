#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// The player's files. Names are relative to the folder, such as "ProgressFile.json"; a leading slash is ignored.
/// Storage opens it. Main thread only.
class DataFolder {
public:
    /// Where saves live unless the command line says otherwise.
    static std::filesystem::path DefaultPath();

    /// Makes the folder and locks it. Throws a DataError when another copy of the game holds the lock.
    static void Open(const std::filesystem::path& folder);
    static void Close();
    static bool IsOpen();
    /// Whether a file could be made in it when it was opened. Without that nothing that the player does is kept.
    static bool IsWritable();
    /// Until it is closed, writes are dropped as if they had worked. For the lab, whose games share one folder.
    static void Freeze();

    /// Throws for a name that would lead out of the folder.
    static std::filesystem::path Path(std::string_view name = {});
    static bool Exists(std::string_view name);
    /// The names of the files directly in a subfolder, sorted, each with the subfolder in front.
    static std::vector<std::string> List(std::string_view subfolder);
    static void Remove(std::string_view name);

    /// Nothing when the file is missing. A value that cannot be read costs only itself: it is named, a copy of the file
    /// is kept, and the file is mended in place. One that cannot be read at all, or is no such record, is moved aside
    /// and taken from its last copy that was whole (see Read()); without one it counts as missing.
    template <class Record>
    static std::optional<Record> Load(std::string_view name) {
        std::optional<Record> record;
        std::vector<std::string> repairs;
        Read(name, [&](const std::string& text) {
            // What a text that then failed had to tell is forgotten with it.
            std::vector<std::string> told;
            record = FromSave<Record>(text, name, told);
            repairs = std::move(told);
        });
        if (record && !repairs.empty()) {
            KeepMended(name, repairs);
            Save(name, *record);
        }
        return record;
    }

    /// The same, but for a missing file a new record is saved and returned.
    template <class Record>
    static Record LoadOrCreate(std::string_view name) {
        auto record = Load<Record>(name);
        if (!record) {
            Save(name, record.emplace());
        }
        return std::move(*record);
    }

    template <class Record>
    static bool Save(std::string_view name, const Record& record) {
        return Write(name, ToJson(record) + '\n');
    }

    /// Copies the file as it stands to where a damaged one would be moved, for a file that is to be mended in place.
    static void KeepCopy(std::string_view name);

    /// Tells the repairs (WarnOfRepairs()), and keeps a copy of the file as it stands, before it is mended in place.
    static void KeepMended(std::string_view name, const std::vector<std::string>& repairs);

    /// Hands the file's bytes to `parse`, which throws a DataError when they cannot be read. That file is then moved
    /// aside, and `parse` is handed its last copy that was whole: the bytes last written, or last read without fault.
    /// The copy, when it serves, is written back as the file. Either way the file is noted as repaired.
    static void Read(std::string_view name, const std::function<void(const std::string&)>& parse);

    /// All or nothing, and a copy of the bytes is kept for Read(). A failure is logged, keeps the old file, raises
    /// OnWriteFailed and returns false. The bytes then stand in for the file, and are tried again after the next write
    /// that works and on closing.
    static bool Write(std::string_view name, std::string_view bytes);

    /// Raised with the file's name, so that the player can be told.
    static inline Event<const std::string&> OnWriteFailed;

    /// Marks a save as one that was found damaged in this run: mended in place, taken from its last good copy or
    /// started anew. For saves read outside Load() and Read().
    static void NoteRepaired(std::string_view name);
    /// The saves noted since the last call, each once, in the order found, so that the player can be told.
    static std::vector<std::string> TakeRepaired();
};

} // namespace purrlark
