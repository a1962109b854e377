/*
 * Loads the texts of two languages and compares them in both directions, since each pass sees only
 * what the second language lacks of the first. On the way it fills ContentCheck::textKeys with the
 * keys of both, which RequireText and CheckName look up later.
 */
#include "lab/check/ContentCheck.h"

#include <fmt/core.h>

#include "data/localization/LocalizationManager.h"

namespace purrlark {
namespace {

struct Language {
    std::string_view folder;
    TextTable texts;
    std::map<std::string, std::string> fileOfKey;
};

Language LoadLanguage(ContentCheck& check, int index) {
    Language language{LocalizationManager::TextFolder(index)};
    for (const std::string& path : Content::List(language.folder, ".json")) {
        // A file that fails to load has its fault listed by Load and adds no keys here.
        for (const auto& [key, text] : check.Load<LocalizationData>(path).value_or(LocalizationData{}).items) {
            if (language.texts.emplace(key, text).second) {
                // Filled only together with texts, so the at() in Compare finds every key. The
                // first file to use a key keeps it.
                language.fileOfKey.emplace(key, path);
            } else {
                check.Fault(path, key, "this key is already in use");
            }
        }
    }
    return language;
}

/// Such as "{0}" and "{X}".
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // The piece stops before the closing brace: "Hi {0}" gives "{0". Both languages are cut
        // alike, so they still compare. Without a closing brace it runs to the end of the text.
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

void Compare(ContentCheck& check, const Language& language, const Language& other) {
    for (const auto& [key, text] : language.texts) {
        const std::string& file = language.fileOfKey.at(key);
        // A key that only one language has counts as known, so its absence is told here and not
        // again at each use.
        check.textKeys.insert(key);
        check.Require(!text.empty(), file, key, "the text is empty");

        const auto translation = other.texts.find(key);
        if (translation == other.texts.end()) {
            check.Fault(file, key, fmt::format("missing from {}", other.folder));
        } else if (!std::ranges::includes(Placeholders(translation->second), Placeholders(text))) {
            check.Fault(file, key, fmt::format("has a placeholder that its text in {} lacks", other.folder));
        }
    }
}

} // namespace

void CheckTexts(ContentCheck& check) {
    const Language english = LoadLanguage(check, 0);
    const Language russian = LoadLanguage(check, 1);
    Compare(check, english, russian);
    Compare(check, russian, english);
}

} // namespace purrlark
