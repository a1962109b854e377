#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/BackgroundSaves.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;

struct OpenFolder {
    fs::path path;
    /// The lock goes with the process, so a crash never leaves a stale one.
    std::unique_ptr<FileHandle> lock;
    /// Damaged files that could not be moved aside. They are never overwritten.
    std::set<fs::path> stranded;
    bool isWritable = false;
    /// What could not be written. It is read in place of the file, so the game goes on as if it had been.
    std::map<fs::path, std::string> unsaved;
    bool isFrozen = false;
    /// Failed background writes, for ReportFailures().
    std::vector<fs::path> unreported;
    /// Saves found damaged and not yet told to the player, by name.
    std::vector<std::string> repaired;
    /// Last, so that it has finished before the lock is let go.
    std::unique_ptr<BackgroundWriter> writer;
};

std::optional<OpenFolder> current;

/// Empty when a file can be made there, else the reason.
std::string WhyNoFileCanBeMadeIn(const fs::path& folder) {
    const fs::path probe = folder / ".writable";
    if (!FileHandle(probe, O_WRONLY | O_CREAT | O_TRUNC).IsOpen()) {
        return std::generic_category().message(errno);
    }
    std::error_code ignored;
    fs::remove(probe, ignored);
    return {};
}

/// The last copy of each save that was read or written whole lives below this, by the same name, for when the save
/// itself cannot be read. Hidden, and a folder, so that nothing that lists saves meets them.
constexpr std::string_view KeptFolder = ".kept";

fs::path KeptPath(const fs::path& path) {
    return current->path / KeptFolder / path.lexically_relative(current->path);
}

/// What the writer could not write is kept, as that of a failed DataFolder::Write is, for ReportFailures() to tell.
void FinishBackgroundWrites() {
    if (!current || !current->writer) {
        return;
    }
    current->writer->Finish();
    for (auto& [path, reason, bytes] : current->writer->TakeFailures()) {
        Log::Warning("{}", reason);
        current->unsaved[path] = std::move(bytes);
        current->unreported.push_back(path);
    }
}

/// "Name.json.bad", or "Name.json.bad2" and so on: an earlier casualty is kept too.
fs::path PathAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = fs::path(path) += ".bad";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fs::path(path) += fmt::format(".bad{}", number);
    }
    return aside;
}

bool MoveAside(const fs::path& path) {
    DataFolder::NoteRepaired(path.lexically_relative(current->path).generic_string());
    std::error_code error;
    const fs::path aside = PathAside(path);
    fs::rename(path, aside, error);
    if (error) {
        current->stranded.insert(path);
        return false;
    }
    current->stranded.erase(path);
    Log::Warning("The damaged file is kept as {}", aside.string());
    return true;
}

/// A copy that cannot be written costs nothing yet: the save itself was.
void KeepWhole(const fs::path& path, std::string_view bytes) {
    try {
        WriteFileAtomically(KeptPath(path), bytes);
    } catch (const DataError& error) {
        Log::Warning("Cannot keep a copy of a save: {}", error.what());
    }
}

/// Throws a DataError.
void WriteNow(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (current->stranded.contains(path) && fs::exists(path, error) && !MoveAside(path)) {
        throw DataError(fmt::format("{}: cannot write: the damaged file cannot be moved aside", path.string()));
    }
    WriteFileAtomically(path, bytes);
    KeepWhole(path, bytes);
}

/// Quietly: each failure has been reported once.
void RetryUnsaved() {
    std::erase_if(current->unsaved, [](const auto& file) {
        try {
            WriteNow(file.first, file.second);
            return true;
        } catch (const DataError&) {
            return false;
        }
    });
}

} // namespace

fs::path DataFolder::DefaultPath() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Purrlark"), SDL_free);
    if (!path) {
        throw DataError(fmt::format("There is no folder for saves ({}); name one with --data-dir", SDL_GetError()));
    }
    return path.get();
}

void DataFolder::Open(const fs::path& folder) {
    Close();
    std::error_code error;
    fs::create_directories(folder, error);
    auto lock = std::make_unique<FileHandle>(folder, O_RDONLY | O_DIRECTORY);
    // Neither a folder that cannot be made nor a file system without locks is a reason not to play.
    std::string unwritable;
    if (!lock->IsOpen()) {
        unwritable = error ? error.message() : std::generic_category().message(errno);
        Log::Warning("Cannot use the data folder {}: {}", folder.string(), unwritable);
    } else if (::flock(lock->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataError(fmt::format("Purrlark is already running with the data folder {}", folder.string()));
    } else if (unwritable = WhyNoFileCanBeMadeIn(folder); !unwritable.empty()) {
        Log::Warning("Cannot write in the data folder {}: {}", folder.string(), unwritable);
    }
    current = OpenFolder{.path = fs::absolute(folder), .lock = std::move(lock), .isWritable = unwritable.empty()};
}

void DataFolder::Freeze() {
    current.value().isFrozen = true;
}

void DataFolder::Close() {
    if (current) {
        FinishBackgroundWrites();
        RetryUnsaved();
    }
    current.reset();
}

bool DataFolder::IsOpen() {
    return current.has_value();
}

bool DataFolder::IsWritable() {
    return current && current->isWritable;
}

fs::path DataFolder::Path(std::string_view name) {
    if (!current) {
        throw std::logic_error("The data folder is not open");
    }
    const fs::path relative = fs::path(name).relative_path();
    if (std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        throw DataError(fmt::format("{}: leads out of the data folder", name));
    }
    return relative.empty() ? current->path : current->path / relative;
}

bool DataFolder::Exists(std::string_view name) {
    FinishBackgroundWrites();
    std::error_code error;
    const fs::path path = Path(name);
    return current->unsaved.contains(path) || fs::status(path, error).type() != fs::file_type::not_found;
}

std::vector<std::string> DataFolder::List(std::string_view subfolder) {
    FinishBackgroundWrites();
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Path(subfolder), error)) {
        if (entry.is_regular_file(error)) {
            names.push_back((fs::path(subfolder).relative_path() / entry.path().filename()).string());
        }
    }
    std::ranges::sort(names);
    return names;
}

void DataFolder::Remove(std::string_view name) {
    FinishBackgroundWrites();
    std::error_code error;
    fs::remove(Path(name), error);
    std::error_code ignored;
    fs::remove(KeptPath(Path(name)), ignored);
    current->unsaved.erase(Path(name));
    if (error) {
        Log::Warning("{}: cannot remove: {}", Path(name).string(), error.message());
    }
}

void DataFolder::KeepCopy(std::string_view name) {
    FinishBackgroundWrites();
    const fs::path path = Path(name);
    if (current->isFrozen) {
        return;
    }
    std::error_code error;
    const fs::path aside = PathAside(path);
    if (fs::copy_file(path, aside, error)) {
        Log::Warning("The damaged file is kept as {}", aside.string());
    } else {
        Log::Warning("{}: cannot keep a copy: {}", path.string(), error.message());
    }
}

void DataFolder::KeepMended(std::string_view name, const std::vector<std::string>& repairs) {
    WarnOfRepairs(repairs);
    NoteRepaired(name);
    KeepCopy(name);
}

void DataFolder::NoteRepaired(std::string_view name) {
    if (current && std::ranges::find(current->repaired, name) == current->repaired.end()) {
        current->repaired.emplace_back(fs::path(name).relative_path().generic_string());
    }
}

std::vector<std::string> DataFolder::TakeRepaired() {
    return current ? std::exchange(current->repaired, {}) : std::vector<std::string>{};
}

void DataFolder::Read(std::string_view name, const std::function<void(const std::string&)>& parse) {
    if (!Exists(name)) {
        return;
    }
    const fs::path path = Path(name);
    try {
        const auto unsaved = current->unsaved.find(path);
        const std::string text = unsaved != current->unsaved.end() ? unsaved->second : ReadFile(path);
        parse(text);
        if (unsaved == current->unsaved.end() && current->isWritable && !current->isFrozen) {
            std::error_code absent;
            if (!fs::is_regular_file(KeptPath(path), absent) || ReadFile(KeptPath(path)) != text) {
                KeepWhole(path, text);
            }
        }
        return;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        MoveAside(path);
    }
    std::error_code absent;
    if (!fs::is_regular_file(KeptPath(path), absent)) {
        Log::Warning("{}: there is no earlier copy: it is started anew", path.string());
        return;
    }
    try {
        const std::string text = ReadFile(KeptPath(path));
        parse(text);
        Log::Warning("{}: taken from its last copy that was whole", path.string());
        Write(name, text);
    } catch (const DataError& error) {
        Log::Warning("{}: its last copy cannot be read either ({}): it is started anew", path.string(), error.what());
    }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    FinishBackgroundWrites();
    const fs::path path = Path(name);
    if (current->isFrozen) {
        return true;
    }
    try {
        WriteNow(path, bytes);
        current->unsaved.erase(path);
        RetryUnsaved();
        return true;
    } catch (const DataError& error) {
        current->unsaved[path] = bytes;
        Log::Warning("{}", error.what());
        OnWriteFailed.Raise(std::string(name));
        return false;
    }
}

void BackgroundSaves::Start() {
    current.value().writer = std::make_unique<BackgroundWriter>();
}

bool BackgroundSaves::Stop() {
    if (!current || !current->writer) {
        return false;
    }
    FinishBackgroundWrites();
    ReportFailures();
    current->writer.reset();
    return true;
}

void BackgroundSaves::Finish() {
    FinishBackgroundWrites();
}

void BackgroundSaves::ReportFailures() {
    if (!current) {
        return;
    }
    if (current->writer && current->writer->HasFailures()) {
        FinishBackgroundWrites();
    }
    for (const fs::path& path : std::exchange(current->unreported, {})) {
        DataFolder::OnWriteFailed.Raise(path.lexically_relative(current->path).string());
    }
}

void BackgroundSaves::Write(std::string_view name, std::string bytes) {
    const fs::path path = DataFolder::Path(name);
    if (current->writer && !current->isFrozen && !current->stranded.contains(path) && current->unsaved.empty()) {
        current->writer->Write(path, std::move(bytes), KeptPath(path));
    } else {
        DataFolder::Write(name, bytes);
    }
}

} // namespace purrlark
