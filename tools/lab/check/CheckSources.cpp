/*
 * Walks a folder for C++ files and hands each string literal in them to ContentCheck::CheckName,
 * with the file and line as its place. The scan goes line by line and carries nothing over to the
 * next line. Each file is an attempt of its own, so one that throws becomes a fault and the rest
 * are still read.
 */
#include "lab/check/ContentCheck.h"

#include <fmt/core.h>
#include <algorithm>
#include <sstream>

#include "engine/storage/Files.h"

namespace purrlark {
namespace {

/// Those of one line of code, up to any comment, with their escapes as written.
std::vector<std::string_view> StringLiterals(std::string_view line) {
    std::vector<std::string_view> literals;
    for (std::size_t i = 0; i < line.size() && !line.substr(i).starts_with("//"); ++i) {
        const char quote = line[i];
        // Character literals are stepped over too, so that '"' does not open a string.
        if (quote != '"' && quote != '\'') {
            continue;
        }
        const std::size_t start = ++i;
        while (i < line.size() && line[i] != quote) {
            i += line[i] == '\\' ? 2 : 1;
        }
        if (quote == '"') {
            literals.push_back(line.substr(start, i - start));
        }
    }
    return literals;
}

void CheckFile(ContentCheck& check, const std::filesystem::path& path, const std::string& shownName) {
    std::istringstream lines(ReadFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Preprocessor lines count as empty, since an included "help.h" would look like a text
        // key.
        for (const std::string_view literal : StringLiterals(line.starts_with('#') ? std::string_view() : line)) {
            check.CheckName(literal, shownName, fmt::format("line {}", number));
        }
    }
}

} // namespace

void CheckSources(ContentCheck& check, const std::filesystem::path& folder) {
    // The set sorts the paths, so faults come in the same order however the folder is walked.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            files.insert(entry.path());
        }
    }
    for (const auto& path : files) {
        check.Attempt([&] { CheckFile(check, path, path.lexically_relative(folder.parent_path()).string()); });
    }
}

} // namespace purrlark
