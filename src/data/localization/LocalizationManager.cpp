/*
 * Keeps one table of texts for the current language and refills it at each change. On waking, the
 * stored choice, or else the device's locale, is reduced to one of two indices, which picks the
 * folder whose JSON files fill the table. Only then do the labels read their keys again, as they
 * would otherwise show the old words.
 */
#include "data/localization/LocalizationManager.h"

#include <cstdlib>

#include "data/localization/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Content.h"
#include "engine/storage/Preferences.h"

namespace purrlark {
namespace {

constexpr std::string_view ChoiceKey = "ChoosenLanguageIndex";
constexpr int EnglishIndex = 0;
constexpr int RussianIndex = 1;

/// From a locale's name, such as "uk_UA.UTF-8".
SystemLanguage ParseLocale(std::string_view locale) {
    static const std::map<std::string_view, SystemLanguage> byCode{{"en", SystemLanguage::English},
                                                                   {"ru", SystemLanguage::Russian},
                                                                   {"uk", SystemLanguage::Ukrainian},
                                                                   {"be", SystemLanguage::Belarusian}};
    // The name is cut at its first separator, so "uk_UA.UTF-8" gives "uk" and the list "ru:en"
    // gives "ru". Without a separator the whole name is the code.
    const auto found = byCode.find(locale.substr(0, locale.find_first_of("_-.@:")));
    return found == byCode.end() ? SystemLanguage::Other : found->second;
}

SystemLanguage DeviceLanguage() {
    // The first variable that is set and not empty decides, even if its code is unknown:
    // LANGUAGE=de with LANG=ru_RU gives Other, and so English.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return ParseLocale(locale);
        }
    }
    return SystemLanguage::Other;
}

} // namespace

SystemLanguage LocalizationManager::GetLanguageByIndex(int languageId) {
    return languageId == RussianIndex ? SystemLanguage::Russian : SystemLanguage::English;
}

int LocalizationManager::GetLocalizationIndexByLang(SystemLanguage language) {
    using enum SystemLanguage;
    return language == Russian || language == Ukrainian || language == Belarusian ? RussianIndex : EnglishIndex;
}

std::string_view LocalizationManager::TextFolder(int languageId) {
    return languageId == RussianIndex ? "text/RUS" : "text/ENG";
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? std::string(missingTextString) : found->second;
}

int LocalizationManager::GetCurrentLocalizationIndex() const {
    if (!Preferences::HasKey(ChoiceKey)) {
        // Once written, this counts as the player's choice, so a later change of the device's
        // language has no effect.
        Preferences::SetInt(ChoiceKey, GetSystemLocalizationIndex());
    }
    return Preferences::GetInt(ChoiceKey, EnglishIndex, Bounds{EnglishIndex, RussianIndex});
}

int LocalizationManager::GetSystemLocalizationIndex() const {
    return GetLocalizationIndexByLang(overrideLocalization ? overrideLocIndex : DeviceLanguage());
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    const int index = GetLocalizationIndexByLang(language);
    currentLang = language;
    Preferences::SetInt(ChoiceKey, index);
    // The table must be empty first: AddTexts refuses a key that is already there, so loading the
    // same language again would fail.
    localizedText.clear();
    for (const std::string& path : Content::List(TextFolder(index), ".json")) {
        Guarded([&] { AddTexts(localizedText, path); });
    }
    // Persistent panels and overlays outlive the scene that a change of language reloads, and a text that has been
    // shown once keeps its words while hidden.
    LocalizedText::ResetAllIn(Object::Root());
}

void LocalizationManager::Wake() {
    if (ClaimPersistent()) {
        // The index is turned back into a language, so a Ukrainian device stores 1 and currentLang
        // becomes Russian.
        ChangeLanguage(GetCurrentLocalizationIndex());
    }
}

std::string Localize(std::string_view key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string();
}

} // namespace purrlark
