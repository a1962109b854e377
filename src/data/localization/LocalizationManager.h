#pragma once

#include <string>
#include <string_view>

#include "data/localization/LocalizationData.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// The languages that the game tells apart. The last three of them read the Russian texts.
enum class SystemLanguage { Other, English, Russian, Ukrainian, Belarusian };

/// The texts of the player's language. Persistent; it wakes before any text is shown.
/// A language index is 0 for English and 1 for Russian.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr std::string_view missingTextString = "%NOTFOUND%";

    /// Stands in for the device's language. A stored choice still wins.
    bool overrideLocalization = false;
    SystemLanguage overrideLocIndex = SystemLanguage::English;

    static SystemLanguage GetLanguageByIndex(int languageId);
    static int GetLocalizationIndexByLang(SystemLanguage language);
    /// The content folder with that language's tables.
    static std::string_view TextFolder(int languageId);

    std::string GetLocalizedValue(std::string_view key) const;
    bool HasKey(std::string_view key) const { return localizedText.contains(key); }

    /// The stored choice. Without one, the device's language becomes the choice.
    int GetCurrentLocalizationIndex() const;
    int GetSystemLocalizationIndex() const;
    bool CurrentLanguageIs(int languageId) const { return currentLang == GetLanguageByIndex(languageId); }

    /// Every LocalizedText follows at once, shown or not. Texts put together from Localize() stay as they are:
    /// reload the scene.
    void ChangeLanguage(SystemLanguage language);
    void ChangeLanguage(int languageId) { ChangeLanguage(GetLanguageByIndex(languageId)); }
    void LoadLocalizedText() { ChangeLanguage(currentLang); }

private:
    void Wake() override;

    TextTable localizedText;
    SystemLanguage currentLang = SystemLanguage::English;
};

/// The key's text in the player's language; empty while there is no manager.
std::string Localize(std::string_view key);

} // namespace purrlark
