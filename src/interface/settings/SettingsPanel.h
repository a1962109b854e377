#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

class Text;

/// The map's settings: tabs and pages, of which exactly one is shown.
class SettingsPanel : public Component {
public:
    /// Each has a Button and a SpriteChanger. The first is the settings page's.
    std::vector<Ref<Object>> tabButtons;
    Ref<Object> settingsPage;
    Ref<Object> socialPage;
    Ref<Object> adsPage;
    Ref<Object> teamPage;
    Ref<Object> languagePage;
    Ref<Object> infoPanel;
    Ref<Text> infoPanelText;

    std::string AndroidStoreURL;
    /// Unused.
    std::string iOSStoreURL;
    std::string shareBodyLocalizationID;
    std::string notAuthorizedText;

    /// Brings that tab to the front and highlights it. Null chooses none.
    void ChooseTab(const Object* chosen);
    void OpenSettingsPage() { ShowPage(settingsPage); }
    void OpenSocialPage() { ShowPage(socialPage); }
    void OpenAdsPage() { ShowPage(adsPage); }
    void OpenTeamPage();
    void OpenLanguagePage();

    void ShareTheGame();
    void OpenStorePageURL();
    /// A different language reloads the map, so that every text is made anew.
    void ChangeLanguage(int languageId);
    void OpenInfoPanel();

private:
    void Wake() override;
    void OnEnable() override;

    void ShowPage(const Object* shown);
};

} // namespace purrlark
