/*
 * Builds the settings panel, with its three tabs and five pages, and the separate rating panel.
 * The pages lie on one another, and SettingsPanel switches between them: the tabs open three,
 * while the team and language pages are opened by buttons on the first. The settings component is
 * created and given its addresses and texts before the pages, since the page builders wire their
 * buttons to it and some read its fields. Store and website addresses come from the platform's
 * deployment data.
 */
#include "scenes/panels/Settings.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedGraphic.h"
#include "engine/ui/ScrollView.h"
#include "interface/settings/RateGamePanel.h"
#include "interface/settings/SettingsPanel.h"
#include "interface/settings/VersionText.h"
#include "interface/utilities/AutoScrollViewMoving.h"
#include "interface/utilities/SpriteChanger.h"
#include "platform/Platform.h"
#include "scenes/kit/Panel.h"
#include "scenes/online/OnlineScreens.h"
#include "scenes/panels/Switches.h"
#include "services/achievements/AchievementsManager.h"
#include "services/analytics/FirebaseEventManager.h"
#include "services/links/BrowserOpener.h"
#include "services/links/SendMail.h"

namespace purrlark {
namespace {

constexpr Vec2 WideButton{740, 130};

// Returns the click event and not the button, so the caller can chain one or more Wire calls onto
// it.
UiEvent<>& AddLink(Object& column, std::string name, std::string key, std::string_view icon, Tone tone = Tone::Blue) {
    return AddButton(column, std::move(name), std::move(key), {}, tone, WideButton, icon).onClick;
}

/// It wears the flag of the language in use.
Button& AddLanguageLink(Object& column) {
    // The constant is used twice on purpose: the button's icon is a child named after its sprite,
    // and FindChild below looks it up by that name.
    constexpr std::string_view EnglishFlag = "icons/flag_en";
    Button& button = AddButton(column, "Language", "settings.language", {}, Tone::Blue, WideButton, EnglishFlag);
    auto& flag = button.object().FindChild(EnglishFlag)->Add<LocalizedGraphic>();
    // The order follows the language ids used in FillLanguagePage: 0 is English, 1 is Russian. A
    // new language needs its flag at the matching index.
    flag.graphics = {Sprite(EnglishFlag), Sprite("icons/flag_ru")};
    return button;
}

void AddTab(Object& tabs, SettingsPanel& settings, std::string name, std::string_view icon,
            void (SettingsPanel::*openPage)()) {
    // The place follows from the number of tabs already added: (0 - 1) x 236 = -236 for the first,
    // then 0 and 236, so three tabs are centred. The cast comes before the subtraction because the
    // size is unsigned and 0 - 1 would wrap round. Tabs are 246 wide, so neighbours overlap by 10.
    const float x = (static_cast<float>(settings.tabButtons.size()) - 1) * 236;
    Button& tab = AddPictureButton(tabs, std::move(name), "ui/tab_off", {x, 0}, {246, 136});
    AddIcon(tab.object(), icon, {0, 2}, 84);
    auto& changer = tab.object().Add<SpriteChanger>();
    changer.imageToChange = tab.object().Get<Image>();
    // Index 0 is the resting look and 1 the chosen one.
    changer.sprites = {Sprite("ui/tab_off"), Sprite("ui/tab_on")};
    tab.onClick.Wire(settings, openPage);
    // This has to happen once per tab, as the next tab's position is counted from it.
    settings.tabButtons.emplace_back(tab.object());
}

void FillSettingsPage(Object& page, SettingsPanel& settings) {
    Object& column = AddColumn(page, "Items", {}, 18);
    AddSwitchCard(column, "SoundSwitch", Switch::Sound);
    AddSwitchCard(column, "MusicSwitch", Switch::Music);
    AddLanguageLink(column).onClick.Wire(settings, &SettingsPanel::OpenLanguagePage);
    AddLink(column, "Team", "settings.team", "icons/user").Wire(settings, &SettingsPanel::OpenTeamPage);
    AddLink(column, "About", "settings.about", "icons/info").Wire(settings, &SettingsPanel::OpenInfoPanel);
}

// The service components are added to the page's own object, so they live as long as the buttons
// that call them.
void FillSocialPage(Object& page, SettingsPanel& settings, Object& syncPanel) {
    Object& column = AddColumn(page, "Items", {}, 8);
    Opens(AddButton(column, "CloudSave", "settings.cloud", {}, Tone::Green, WideButton, "icons/cloud_sync"), syncPanel);
    AddLink(column, "Achievements", "settings.achievements", "icons/trophy", Tone::Orange)
        .Wire(page.Add<AchievementsManager>(), &AchievementsManager::OpenPlayServicesUI);
    AddLink(column, "Share", "settings.share", "icons/share").Wire(settings, &SettingsPanel::ShareTheGame);
    AddLink(column, "StorePage", "settings.rate", "icons/star").Wire(settings, &SettingsPanel::OpenStorePageURL);
    // Made before the links that report to it, and shared by the two of them.
    auto& events = page.Add<FirebaseEventManager>();
    AddLink(column, "Feedback", "settings.feedback", "icons/mail")
        .Wire(page.Add<SendMail>(), &SendMail::EmailUs)
        .Wire([&events] { events.LogEvent("OpenFeedbackMail"); });
    auto& browser = page.Add<BrowserOpener>();
    // In this mode the address is chosen by platform, so the click goes to OpenPlatformDependURL
    // and the address is put into the Android field.
    browser.platformDependMode = true;
    browser.androidURL = Platform::Current().deployment.websiteUrl;
    AddLink(column, "Website", "settings.website", "icons/link")
        .Wire(browser, &BrowserOpener::OpenPlatformDependURL)
        .Wire([&events] { events.LogEvent("OpenWebsite"); });
}

// Nothing here reacts to the player, so the page needs no reference to the settings.
void FillAdsPage(Object& page) {
    AddMascot(page, "hello", {-130, -10}, 0.74f);
    Bob(AddIcon(page, "tasks/ad_fish", {190, 190}, 240).object());
    AddLabel(page, "settings.ads_heading", {0, -95}, {740, 80}, TextStyles::Title);
    AddLabel(page, "settings.ads", {0, -270}, {740, 250});
}

void FillTeamPage(Object& page) {
    ScrollView& list = AddScrollList(page, "Credits", {}, {760, 800});
    // The list scrolls by itself, at the given speed and with rests of 3 seconds.
    auto& roll = list.object().Add<AutoScrollViewMoving>();
    roll.speed = 0.07f;
    roll.restSeconds = 3;
    Object& items = list.content->object();
    AddLabel(items, "team.intro", {}, {660, 170});
    // Each name is part of both a sprite path and a translation key: "leo" gives
    // "supercats/super_cat_leo_s" and "team.leo". A new entry needs both. The loop variable is a
    // std::string because two plain literals could not be joined with +.
    for (const std::string cat : {"purrlark", "frank", "william", "michael", "hoshi", "emma", "leo", "helga"}) {
        Object& card = AddPicture(items, "ui/card", {}, {680, 190}).object();
        AddIcon(card, "supercats/super_cat_" + cat + "_s", {-240, 6}, 160);
        AddLabel(card, "team." + cat, {80, 5}, {450, 140}, TextStyles::Body.Sized(40).Aligned(Align::Start));
    }
}

void AddLanguage(Object& column, SettingsPanel& settings, int id, std::string name, std::string_view flag,
                 std::string ownName) {
    // Read once, while the page is built, so the green card and the tick show the language in use
    // at that moment. LocalizationManager::instance has to exist by then.
    const bool isCurrent = LocalizationManager::instance->CurrentLanguageIs(id);
    Button& button = AddPictureButton(column, std::move(name), isCurrent ? "ui/card_green" : "ui/card", {}, {740, 210});
    AddIcon(button.object(), flag, {-250, 5}, 160);
    AddText(button.object(), "Name", std::move(ownName), {50, 5}, {360, 90}, TextStyles::Title.Aligned(Align::Start));
    // The tick is made for every language and merely switched off for the others.
    AddIcon(button.object(), "icons/check_green", {280, 5}, 100).SetEnabled(isCurrent);
    button.onClick.Wire([&settings, id] { settings.ChangeLanguage(id); });
}

void FillLanguagePage(Object& page, SettingsPanel& settings) {
    Object& column = AddColumn(page, "Items", {}, 30);
    AddLabel(column, "settings.choose_language", {}, {740, 110}, TextStyles::Title);
    // The last argument is shown as it is and not looked up as a key, so each language is named in
    // its own words whatever the current one is.
    AddLanguage(column, settings, 0, "English", "icons/flag_en", "English");
    AddLanguage(column, settings, 1, "Russian", "icons/flag_ru", "Русский");
}

// This is a panel of its own on the canvas and not a page, so it opens over the settings. Its text
// starts empty, and SettingsPanel holds the reference to fill it.
void AddInfoPanel(Object& canvas, SettingsPanel& settings) {
    const Panel panel =
        AddPanel(canvas, "InfoPanel", {.heading = "settings.about", .size = {900, 820}, .ribbon = Ribbon::Purple});
    AddPicture(panel.body, "ui/logo", {0, 100}, {680, 330});
    settings.infoPanel = panel.root;
    settings.infoPanelText = AddText(panel.body, "Info", "", {0, -210}, {760, 240}, TextStyles::Body.Sized(40));
}

// The whole line is a button that copies the version text. It copies notAuthorizedText from the
// settings, so that field has to be set before this is called.
void AddVersionLine(Object& body, const SettingsPanel& settings) {
    Button& line = AddBareButton(body, "CopyVersion", {0, -535}, {760, 80});
    AddIcon(line.object(), "icons/copy", {345, 0}, 56);
    auto& version = AddLabel(line.object(), "settings.version", {-35, 0}, {680, 76}, TextStyles::Note.Sized(30))
                        .object()
                        .Add<VersionText>();
    version.notAuthorizedText = settings.notAuthorizedText;
    line.onClick.Wire(version, &VersionText::CopyText);
}

} // namespace

Object& AddSettingsPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "SettingsPanel", {.heading = "settings.heading", .size = {900, 1280}, .ribbon = Ribbon::Blue});
    auto& settings = panel.root.Add<SettingsPanel>();
    settings.AndroidStoreURL = Platform::Current().deployment.storeUrl;
    settings.shareBodyLocalizationID = "settings.share_body";
    // Translated once, while building; the result is a finished text, unlike the key in the line
    // above.
    settings.notAuthorizedText = Localize("settings.not_signed_in");

    // The chosen tab covers the line under it, and so opens into the page.
    AddPicture(panel.body, "ui/divider", {0, 378}, {790, 12}).color = Palette::Ink;
    // The tabs stand at 434 and are 136 high, so they reach down to 366, while the line spans 372
    // to 384. That overlap is what lets a tab cover it.
    Object& tabs = AddBox(panel.body, "Tabs", {0, 434});
    AddTab(tabs, settings, "SettingsTab", "icons/settings", &SettingsPanel::OpenSettingsPage);
    AddTab(tabs, settings, "SocialTab", "icons/heart", &SettingsPanel::OpenSocialPage);
    AddTab(tabs, settings, "AdsTab", "icons/video", &SettingsPanel::OpenAdsPage);

    // The pages share one centre. Each is stored in its field first and then filled through that
    // field, so the component knows the page before any of its buttons exist.
    const auto addPage = [&](std::string name) -> Object& { return AddBox(panel.body, std::move(name), {0, -60}); };
    FillSettingsPage(*(settings.settingsPage = addPage("SettingsPage")), settings);
    // The sync panel is built on the canvas here, because the cloud button needs it as its target.
    FillSocialPage(*(settings.socialPage = addPage("SocialPage")), settings, AddSyncPanel(canvas));
    FillAdsPage(*(settings.adsPage = addPage("AdsPage")));
    FillTeamPage(*(settings.teamPage = addPage("TeamPage")));
    FillLanguagePage(*(settings.languagePage = addPage("LanguagePage")), settings);
    AddVersionLine(panel.body, settings);
    AddInfoPanel(canvas, settings);
    return panel.root;
}

Object& AddRatePanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "RateGamePanel", {.heading = "rate.heading", .size = {900, 1160}, .ribbon = Ribbon::Gold});
    AddRays(panel.body, {0, 200}, 560);
    AddMascot(panel.body, "rate_us", {0, -10}, 0.85f);
    AddLabel(panel.body, "rate.question", {0, -125}, {740, 150});

    auto& rate = panel.root.Add<RateGamePanel>();
    rate.androidMarketLink = Platform::Current().deployment.storeUrl;
    Button& yes = AddButton(panel.body, "RateNow", "rate.now", {0, -300}, Tone::Green, {600, 156}, "icons/star");
    // Saying yes does two things, opening the store page and closing the panel. The other button
    // just closes it, so no answer is recorded here.
    yes.onClick.Wire(rate, &RateGamePanel::OpenMarketPage);
    Closes(yes, panel.root);
    Closes(AddButton(panel.body, "RateLater", "rate.later", {0, -452}, Tone::Orange, {420, 126}), panel.root);
    return panel.root;
}

} // namespace purrlark
