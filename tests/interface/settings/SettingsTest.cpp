/*
 * Works the settings, rating and help pages through their buttons and checks the effect in the
 * live services, in stored preferences or in the texts on the screen. Each test starts a game of
 * its own with a given progress.
 */
#include <gmock/gmock.h>

#include "engine/core/Enum.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "interface/help/TutorialType.h"
#include "interface/sound/SoundSystem.h"
#include "interface/utilities/SpriteChanger.h"
#include "platform/Desktop.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using SettingsTest = GameTest;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

TEST_F(SettingsTest, ASwitchActsAtOnceAndIsStillOffAfterARestart) {
    Run("progress 2\nuntil scene MainMap\nclick Settings\npress MusicSwitch");
    EXPECT_FALSE(SoundSystem::instance->MusicOn());
    EXPECT_TRUE(SoundSystem::instance->SoundOn());

    Quit();
    // After the restart the switch can only be off because it was stored; pressing it again shows
    // that it still works both ways.
    Run("until scene MainMap\nclick Settings");
    EXPECT_FALSE(SoundSystem::instance->MusicOn());
    Run("press MusicSwitch");
    EXPECT_TRUE(SoundSystem::instance->MusicOn());
}

TEST_F(SettingsTest, RatingOpensTheStoreAndIsRemembered) {
    std::string opened;
    // The handler writes to a local, and null is the key it is registered under. The Remove at the
    // end uses the same key and must run before the local is gone.
    Desktop::OnOpened.Add(nullptr, [&](const std::string& url) { opened = url; });
    Run("progress 16\nuntil scene MainMap\nclick RateNow");
    EXPECT_THAT(opened, testing::StartsWith("https://"));
    EXPECT_EQ(Preferences::GetInt("hadRatedTheGame"), 1);
    Desktop::OnOpened.Remove(nullptr);
}

TEST_F(SettingsTest, TheHelpLocksWhatHasNotBeenReached) {
    Run("progress 2\nuntil scene MainMap\nclick Help\nuntil text Three in a row");
    EXPECT_THAT(PressableButtons(), Contains("HelpLineExploder"));
    EXPECT_THAT(PressableButtons(), Not(Contains("HelpBomb")));
}

TEST_F(SettingsTest, ExactlyOneTabLooksChosenOnEveryPage) {
    // The sprite with index 1 is the chosen look. Names are collected for each such tab, so two
    // lit tabs or none would both fail the comparison.
    const auto chosenTabs = [] {
        std::vector<std::string> chosen;
        for (const SpriteChanger* tab : Object::Root().GetAllInChildren<SpriteChanger>()) {
            if (tab->object().name.ends_with("Tab") && tab->CurrentIndex() == 1) {
                chosen.push_back(tab->object().name);
            }
        }
        return chosen;
    };
    Run("progress 2\nuntil scene MainMap\nclick Settings");
    // The team and the languages are reached from the settings page.
    const std::pair<std::string, std::string> pages[] = {
        {"SocialTab", "SocialTab"}, {"AdsTab", "AdsTab"}, {"Team", "SettingsTab"}, {"Language", "SettingsTab"}};
    for (const auto& [pressed, chosen] : pages) {
        // Each round starts again from the settings tab, so the tab lit by the round before has to
        // go dark.
        Run("press SettingsTab");
        EXPECT_THAT(chosenTabs(), testing::ElementsAre("SettingsTab"));
        Run("press " + pressed);
        EXPECT_THAT(chosenTabs(), testing::ElementsAre(chosen)) << pressed;
    }
}

TEST_F(SettingsTest, EveryPageOfTheHelpFitsInRussian) {
    Run("progress 100\nset ChoosenLanguageIndex 1\nuntil scene MainMap\nclick Help");
    for (const TutorialType type : EnumValues<TutorialType>()) {
        if (type != TutorialType::None) {
            const auto before = VisibleTexts();
            Run(fmt::format("reveal Help{0}\npress Help{0}", EnumName(type)));
            // The help already shows SimpleCombo when its line is pressed, so the texts stay the
            // same there. For the other pages a change proves that the press opened something, and
            // the check for clipped text then looks at the right page.
            EXPECT_EQ(VisibleTexts() == before, type == TutorialType::SimpleCombo) << EnumName(type);
            EXPECT_THAT(ClippedTexts(), IsEmpty());
        }
    }
}

} // namespace

} // namespace purrlark
