/*
 * Finds content files by relative path, looking in the override folder before the shipped root.
 * Exists(), Locate() and Read() go through Find(), which settles for the first regular file.
 * ReadOrShipped() picks the folders itself, since a replacement that exists may still fail to
 * parse and must then give way. The override folder and the set of paths warned of are shared by
 * all of these, and setting the folder empties the set.
 */
#include "engine/storage/Content.h"

#include <fmt/core.h>

#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;

fs::path overrideFolder;
/// The faulty replacements that have been warned of: many are read again and again.
std::set<std::string, std::less<>> warnedOf;

// For a program at /opt/game/bin/purrlark, the candidates are /opt/game/bin/content and then
// /opt/game/share/purrlark.
fs::path FindRoot() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "content";
    const fs::path installed = programFolder.parent_path() / "share/purrlark";
    for (const fs::path& candidate : {beside, installed}) {
        if (fs::is_directory(candidate, error)) {
            return candidate;
        }
    }
    throw DataError(fmt::format("The game's content is missing: it is neither in {} nor in {}", beside.string(),
                                installed.string()));
}

/// The first one wins.
std::vector<fs::path> Folders() {
    // Root() is called in both cases, so an override folder does not stand in for missing shipped
    // content: that still throws.
    return overrideFolder.empty() ? std::vector{Content::Root()} : std::vector{overrideFolder, Content::Root()};
}

/// Warns, once, of a replacement that is no file, such as a folder of that name: it replaces nothing.
void WarnOfNoFile(std::string_view path) {
    std::error_code error;
    const fs::file_type type = fs::status(overrideFolder / path, error).type();
    // The path is entered last, only once the type calls for a warning; otherwise a mere lookup
    // would silence a later fault.
    if (type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::none &&
        warnedOf.emplace(path).second) {
        Log::Warning("{}: is no file; the shipped file is used in its place", (overrideFolder / path).string());
    }
}

std::optional<fs::path> Find(std::string_view path) {
    std::error_code error;
    if (!overrideFolder.empty()) {
        WarnOfNoFile(path);
    }
    for (const fs::path& folder : Folders()) {
        if (fs::is_regular_file(folder / path, error)) {
            return folder / path;
        }
    }
    return std::nullopt;
}

} // namespace

void Content::SetOverrideFolder(const fs::path& folder) {
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        throw DataError(fmt::format("{}: no such content folder", folder.string()));
    }
    // Made absolute so that a later change of working directory does not move it. Empty stays
    // empty, which means no override.
    overrideFolder = folder.empty() ? folder : fs::absolute(folder);
    warnedOf.clear();
}

const fs::path& Content::Root() {
    // The search runs once; if it throws, the next call searches again.
    static const fs::path root = FindRoot();
    return root;
}

bool Content::Exists(std::string_view path) {
    return Find(path).has_value();
}

bool Content::IsReplaced(std::string_view path) {
    std::error_code error;
    // Without the first test, an empty folder would make this look in the working directory.
    return !overrideFolder.empty() && fs::is_regular_file(overrideFolder / path, error);
}

fs::path Content::Locate(std::string_view path) {
    const auto found = Find(path);
    if (!found) {
        throw DataError(fmt::format("{}: missing from the content in {}", path, Root().string()));
    }
    return *found;
}

std::string Content::Read(std::string_view path) {
    return ReadFile(Locate(path));
}

// `use` may run twice, so it must bear being broken off partway through the replacement.
// Exceptions other than DataError pass straight through.
bool Content::ReadOrShipped(std::string_view path, const std::function<void(const std::string& text)>& use) {
    if (!IsReplaced(path)) {
        use(Read(path));
        return true;
    }
    try {
        use(ReadFile(overrideFolder / path));
        return true;
    } catch (const DataError& error) {
        std::error_code absent;
        const bool isShipped = fs::is_regular_file(Root() / path, absent);
        WarnOfReplaced(path, fmt::format("{}; {}", error.what(),
                                         isShipped ? "the shipped file is used in its place" : "it is left out"));
        if (!isShipped) {
            return false;
        }
    }
    // Outside the try, so a fault in the shipped file reaches the caller.
    use(ReadFile(Root() / path));
    return true;
}

void Content::WarnOfReplaced(std::string_view path, std::string_view fault) {
    // Keyed by path alone: a second, different fault of the same file stays silent.
    if (warnedOf.emplace(path).second) {
        Log::Warning("{}", fault);
    }
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view suffix) {
    // The set sorts, and lists a file found in both folders once.
    std::set<std::string> paths;
    std::error_code error;
    for (const fs::path& base : Folders()) {
        // A folder absent from one base sets the error and yields no entries.
        for (const auto& entry : fs::recursive_directory_iterator(base / folder, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(error) && name.ends_with(suffix) && !name.starts_with('.')) {
                paths.insert(entry.path().lexically_relative(base).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace purrlark
