#include "data/localization/LocalizationData.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"

namespace purrlark {
namespace {

/// How many of the keys that a replacement lacks its warning names.
constexpr std::size_t NamedKeys = 5;

TextTable ReadTexts(const std::string& text, const std::string& path, const TextTable& table) {
    TextTable added;
    for (auto& [key, value] : FromJson<LocalizationData>(text, path).items) {
        if (table.contains(key) || !added.emplace(key, std::move(value)).second) {
            throw DataError(fmt::format("{}: {}: this key is already in use", path, key));
        }
    }
    return added;
}

/// A replacement need not hold every text of the file that it replaces; those it lacks are the shipped ones. Without
/// them the screen would show the mark of a missing text.
void AddLackedTexts(TextTable& added, const TextTable& table, const std::string& path) {
    // Read again at every change of language, but told once for each replacement.
    static std::set<std::string, std::less<>> warnedOf;
    const TextTable shipped = ReadTexts(ReadFile(Content::Root() / path), path, {});
    std::vector<std::string> lacked;
    for (const auto& [key, value] : shipped) {
        if (!table.contains(key) && added.emplace(key, value).second) {
            lacked.push_back(key);
        }
    }
    if (lacked.empty() || !warnedOf.insert(Content::Locate(path).string()).second) {
        return;
    }
    const std::size_t named = std::min(lacked.size(), NamedKeys);
    std::string keys = fmt::format("{}", fmt::join(lacked.begin(), lacked.begin() + named, ", "));
    if (named < lacked.size()) {
        keys += fmt::format(" and {} more", lacked.size() - named);
    }
    Log::Warning("{}: {}: missing from the replacement; the shipped text is used", path, keys);
}

} // namespace

void AddTexts(TextTable& table, const std::string& path) {
    TextTable added;
    Content::ReadOrShipped(path, [&](const std::string& text) { added = ReadTexts(text, path, table); });
    std::error_code absent;
    if (Content::IsReplaced(path) && std::filesystem::is_regular_file(Content::Root() / path, absent)) {
        AddLackedTexts(added, table, path);
    }
    table.merge(added);
}

} // namespace purrlark
