/*
 * Runs the settings window: tabs, pages, language choice, sharing and the info panel. ChooseTab
 * changes only the look of the tabs and ShowPage only which page is active, so each move between
 * pages needs both.
 */
#include "interface/settings/SettingsPanel.h"

#include <limits>

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/panels/PanelControler.h"
#include "interface/settings/VersionText.h"
#include "interface/utilities/SpriteChanger.h"
#include "platform/Desktop.h"

namespace purrlark {

void SettingsPanel::Wake() {
    // Each handler captures its own copy of the tab reference.
    for (const Ref<Object>& tab : tabButtons) {
        tab->Get<Button>()->onClick.Add(this, [this, tab] { ChooseTab(tab); });
    }
}

void SettingsPanel::OnEnable() {
    // Every opening starts from the settings page and first tab, whatever was left open.
    OpenSettingsPage();
    ChooseTab(tabButtons.at(0));
}

void SettingsPanel::ChooseTab(const Object* chosen) {
    for (Object* tab : tabButtons) {
        // The chosen tab goes to the end of its siblings, the others to the front.
        tab->SetSiblingIndex(tab == chosen ? std::numeric_limits<int>::max() : 0);
        tab->Get<SpriteChanger>()->ChangeSprite(tab == chosen ? 1 : 0);
    }
}

void SettingsPanel::ShowPage(const Object* shown) {
    // A page outside this list would hide all five.
    for (Object* page : {settingsPage, socialPage, adsPage, teamPage, languagePage}) {
        page->SetActive(page == shown);
    }
}

// These two are reached from the settings page, and belong to its tab: pressing it again leads back.
void SettingsPanel::OpenTeamPage() {
    ChooseTab(tabButtons.at(0));
    ShowPage(teamPage);
}

void SettingsPanel::OpenLanguagePage() {
    ChooseTab(tabButtons.at(0));
    ShowPage(languagePage);
}

void SettingsPanel::ShareTheGame() {
    Desktop::Share(fmt::format("{}\n{}", Localize(shareBodyLocalizationID), AndroidStoreURL));
}

void SettingsPanel::OpenStorePageURL() {
    Desktop::OpenUrl(AndroidStoreURL);
}

void SettingsPanel::ChangeLanguage(int languageId) {
    // Picking the current language just leads back. Another one is set before the map loads, so
    // the scene starts in it.
    if (LocalizationManager::instance->CurrentLanguageIs(languageId)) {
        OpenSettingsPage();
        ChooseTab(tabButtons.at(0));
    } else {
        LocalizationManager::instance->ChangeLanguage(languageId);
        Scenes::Load("MainMap");
    }
}

void SettingsPanel::OpenInfoPanel() {
    // Without a player ID, the not-authorized text takes its place.
    infoPanelText->text =
        fmt::format("PURRLARK - MATCH 3\n ver. {}\n ID: {}", PURRLARK_VERSION, PlayerIdOr(notAuthorizedText));
    OpenPanel(*infoPanel);
}

} // namespace purrlark
