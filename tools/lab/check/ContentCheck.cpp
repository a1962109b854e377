/*
 * Collects faults as distinct lines and decides which strings must name existing content.
 * CheckContent runs the separate checks on one ContentCheck, whose key and picture sets the first
 * two fill for the later ones. Exceptions and log warnings raised inside Attempt end up in the
 * same list as faults found directly, and Add merges those that tell of the same thing.
 */
#include "lab/check/ContentCheck.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "data/utilities/ListExtensions.h"
#include "engine/core/Log.h"

namespace purrlark {
namespace {

using Names = std::set<std::string, std::less<>>;

constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyz0123456789_";
constexpr std::array<std::string_view, 8> FileEndings{"json", "jsonl", "log", "ogg", "png", "ttf", "txt", "wav"};

/// Lower-case words with that separator between them, and perhaps after the last.
bool IsNameWith(char separator, std::string_view text) {
    // The search for the separator comes first and fails on an empty text, so front() has a
    // character to read.
    return text.find(separator) != std::string_view::npos && text.front() >= 'a' && text.front() <= 'z' &&
           text.find_first_not_of(std::string(NameLetters) + separator) == std::string_view::npos;
}

bool SomeStartsWith(const Names& names, std::string_view beginning) {
    // Names that share a beginning stand together in the sorted set, right from the first one not
    // less than it, so one look is enough.
    const auto next = names.lower_bound(beginning);
    return next != names.end() && next->starts_with(beginning);
}

/// Code often holds only the stem of a name, such as "board/floor" or "help.", and adds the rest.
bool IsNameOrStem(const Names& names, std::string_view name) {
    if (name.ends_with('/') || name.ends_with('.') || name.ends_with('_')) {
        return SomeStartsWith(names, name);
    }
    // The next character must be a separator or a digit: with only "board/floor_1" known,
    // "board/floor" passes and "board/flo" does not.
    const auto continuesWith = [&](char next) { return SomeStartsWith(names, std::string(name) + next); };
    return names.contains(name) || std::ranges::any_of(std::string_view("/._0123456789"), continuesWith);
}

} // namespace

void ContentCheck::Fault(std::string_view file, std::string_view field, std::string_view problem) {
    Add(fmt::format("{}: {}: {}", file, field, problem));
}

void ContentCheck::Add(std::string fault) {
    // The game warns of a refused file with what was wrong and then what it did instead; that is the same fault.
    const auto isSame = [](std::string_view shorter, std::string_view longer) {
        return longer.starts_with(shorter) && longer.substr(shorter.size()).starts_with("; ");
    };
    // With "a: bad" known, "a: bad; skipped" takes its place in the list. In the opposite order
    // the shorter line is dropped.
    for (std::string& known : faults) {
        if (known == fault || isSame(known, fault)) {
            return;
        }
        if (isSame(fault, known)) {
            known = std::move(fault);
            return;
        }
    }
    faults.push_back(std::move(fault));
}

void ContentCheck::Require(bool isSound, std::string_view file, std::string_view field, std::string_view problem) {
    if (!isSound) {
        Fault(file, field, problem);
    }
}

void ContentCheck::Attempt(const std::function<void()>& step) {
    // Steps should not nest: the inner one would end by setting an empty listener while the outer
    // is still running.
    Log::SetListener([this](Log::Severity severity, std::string_view line) {
        if (severity != Log::Severity::Info) {
            Add(std::string(line));
        }
    });
    try {
        step();
    } catch (const std::exception& error) {
        Add(error.what());
    }
    Log::SetListener({});
}

void ContentCheck::RequireText(std::string_view key, std::string_view file, std::string_view field) {
    Require(textKeys.contains(key), file, field, fmt::format("there is no text with the key \"{}\"", key));
}

void ContentCheck::CheckName(std::string_view name, std::string_view file, std::string_view field) {
    // A string with slashes is judged only if some picture shares its first folder. With pictures
    // under "board/", "board/flor" is a fault, while "levels/one" is left alone if no picture lies
    // under "levels/".
    if (IsNameWith('/', name) && SomeStartsWith(pictureNames, name.substr(0, name.find('/') + 1))) {
        Require(IsNameOrStem(pictureNames, name), file, field, fmt::format("there is no picture named {}", name));
    }
    const bool isLibrary = name.find(".so.") != std::string_view::npos;
    const bool isFileName = isLibrary || Contains(FileEndings, name.substr(name.rfind('.') + 1));
    // No known beginning is asked for here, unlike with pictures: any lower-case dotted string
    // must be a key, the stem of one or a file name. Whatever reaches RequireText is already known
    // not to be a key, so it is listed.
    if (IsNameWith('.', name) && !isFileName && !IsNameOrStem(textKeys, name)) {
        RequireText(name, file, field);
    }
}

void CheckBounds(ContentCheck& check, const std::vector<ContentRecord>& records) {
    std::set<const std::vector<std::string>*> told;
    for (const ContentRecord& record : records) {
        // Records that point to the same list of fields are told of once, at the first of them.
        if (!told.insert(record.unbounded).second) {
            continue;
        }
        const bool isShared = std::ranges::count(records, record.unbounded, &ContentRecord::unbounded) > 1;
        // For "levels/Level_1.json" the shared name is "levels".
        const std::string name = isShared ? record.path.substr(0, record.path.rfind('/')) : record.path;
        for (const std::string& field : *record.unbounded) {
            check.Fault(name, field, "has no bounds");
        }
    }
}

std::vector<std::string> CheckContent() {
    ContentCheck check;
    CheckTexts(check);
    CheckPictures(check);
    CheckLevels(check);
    CheckSettings(check);

    // A build links its texts from the source tree.
    const auto sources = std::filesystem::weakly_canonical(Content::Root() / "text/../../src");
    // The link is followed before the ".." parts are applied: if text leads to tree/assets/text,
    // the path becomes tree/src. Where there is no such folder, the sources are skipped.
    if (std::filesystem::is_directory(sources)) {
        CheckSources(check, sources);
    }
    return check.Faults();
}

} // namespace purrlark
