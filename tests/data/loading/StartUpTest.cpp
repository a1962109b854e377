/*
 * Starts the game on prepared data folders and checks which scenes, notices, language and hints
 * the player meets. Files and preferences are put in place before the start that should read them,
 * and Quit followed by another start shows what was kept between runs. Scene order is recorded
 * through Scenes::OnLoaded, while texts are read from the screen. Listeners that capture locals
 * are removed within the test that added them.
 */
#include <gmock/gmock.h>

#include "data/loading/LoadingSceneHintObject.h"
#include "data/localization/LocalizationManager.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "support/EnvironmentVariable.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

class StartUp : public GameTest {
protected:
    // A stored stage of 2 makes the start go to the map instead of the intro in Ship.
    void StartAsReturningPlayer() { Run("set notFirstStart 2\nuntil scene MainMap"); }
};

TEST_F(StartUp, TheIntroIsShownOnlyOnTheVeryFirstStart) {
    game().UntilScene("Ship");
    Quit();

    std::vector<std::string> scenes;
    // The key nullptr serves only to remove this listener again. That must happen before the
    // vector it refers to goes out of scope.
    Scenes::OnLoaded.Add(nullptr, [&](const std::string& name, LoadMode) { scenes.push_back(name); });
    game().UntilScene("MainMap");
    Scenes::OnLoaded.Remove(nullptr);
    EXPECT_THAT(scenes, testing::ElementsAre(testing::_, "MainLoading", "MainMap"));
}

TEST_F(StartUp, APlayerWithResultsIsNoNewPlayerWhenTheStageIsLost) {
    ProgressFile progress({0}, {1, 2});
    progress.levelsHistory = {{1, 50, 1}};
    WriteFileAtomically(dataFolder.Path() / ProgressFile::FileName, ToJson(progress));
    // 1e23 does not fit in an int, so the stage is lost. The level result in the save has to be
    // enough to bring it back to 2 and skip the intro.
    WriteFileAtomically(dataFolder.Path() / "Preferences.json", R"({"notFirstStart": 1e23})");

    std::vector<std::string> scenes;
    Scenes::OnLoaded.Add(nullptr, [&](const std::string& name, LoadMode) { scenes.push_back(name); });
    game().UntilScene("MainMap");
    // Gives a late change of scene time to show up in the list.
    game().Wait(2);
    Scenes::OnLoaded.Remove(nullptr);
    EXPECT_THAT(scenes, testing::ElementsAre(testing::_, "MainLoading", "MainMap"));
    EXPECT_EQ(Preferences::GetInt("notFirstStart"), 2);
}

TEST_F(StartUp, APlayerWhoseProgressCannotBeKeptIsToldOnTheMapUntilTheyTapIt) {
    options.dataDir = dataFolder.Path() / "NoFolder";
    // A plain file stands where the data folder should be, so nothing can be written beneath it.
    WriteFileAtomically(options.dataDir, "");
    // The intro of a first start is no place to read it.
    game().UntilScene("Ship");
    const std::string told = Localize("notice.not_kept");
    const std::string failed = Localize("notice.not_saved");
    Run(fmt::format("wait 3\nlacks /texts \"{}\"", told));
    Quit();
    Run("veteran\nuntil scene MainMap");
    // Each failed write would otherwise tell of itself, once a minute.
    Run(fmt::format(R"(wait 1
                       contains /texts "{0}"
                       lacks /texts "{1}"
                       wait 61
                       contains /texts "{0}"
                       click Settings
                       click MusicSwitch
                       click CloseSettingsPanel
                       wait 1
                       contains /texts "{0}"
                       lacks /texts "{1}"
                       press CloseNotice
                       wait 1
                       lacks /texts "{0}")",
                    told, failed));
    Scenes::Load("MapLoading");
    // The current scene is MainMap when the load is requested, so waiting for MainMap alone could
    // end before the map was ever left.
    game().UntilScene("MapLoading");
    game().UntilScene("MainMap");
    Run(fmt::format("wait 1\nlacks /texts \"{}\"", told));
}

TEST_F(StartUp, ASaveFoundDamagedIsToldOnTheMapOnceForEachFinding) {
    // The "x" among the level numbers is what makes this save need mending.
    WriteFileAtomically(dataFolder.Path() / ProgressFile::FileName, R"({"openLevelIndexes": [1, "x"]})");
    Run("veteran\nuntil scene MainMap");
    const std::string told = Localize("notice.mended");
    Run(fmt::format("wait 1\ncontains /texts \"{0}\"\npress CloseNotice\nwait 1\nlacks /texts \"{0}\"", told));

    // Found as a feature first reads its save, in a level: told once back on the map.
    Run("level 1\nuntil scene Level\nwait 1");
    // Two findings during one level add up to a single notice: closing it once must leave none
    // behind.
    DataFolder::NoteRepaired("SuperCatCatalog.json");
    DataFolder::NoteRepaired(ProgressFile::FileName);
    Run(fmt::format("wait 2\nlacks /texts \"{}\"", told));
    Scenes::Load("MapLoading");
    game().UntilScene("MainMap");
    Run(fmt::format("wait 1\ncontains /texts \"{0}\"\npress CloseNotice\nwait 1\nlacks /texts \"{0}\"", told));
}

TEST_F(StartUp, TheDevicesLanguageIsOnlyTheFirstChoice) {
    // Stays set through both launches, so the second one has to prefer the stored choice over it.
    const EnvironmentVariable language("LANGUAGE", "uk_UA:en");
    game().Launch();
    EXPECT_EQ(Localize("loading.caption"), "Загрузка…");
    EXPECT_EQ(Localize("no such key"), "%NOTFOUND%");
    // The choice outlives Quit: the next launch shows English, although LANGUAGE still names
    // Ukrainian first.
    LocalizationManager::instance->ChangeLanguage(5);
    Quit();

    game().Launch();
    EXPECT_EQ(Localize("loading.caption"), "Loading…");
}

TEST_F(StartUp, ALoadingSceneShowsItsLevelsHintForAWhileEvenWithTimeStopped) {
    StartAsReturningPlayer();
    SerializeManager::SetLevelIndex(1, {2}, false, false);
    // With scaled time stopped, the loading scene can end only by real time. The hint is still
    // there after 1.7 seconds, and the map has come after 2.
    Time::scale = 0;
    Scenes::Load("MapLoading");
    game().Wait(1.7);
    EXPECT_THAT(VisibleTexts(), testing::Contains(Localize("hint.match_three")));
    game().Wait(0.3);
    EXPECT_EQ(Scenes::CurrentName(), "MainMap");
}

TEST_F(StartUp, EveryHintFitsInBothLanguages) {
    StartAsReturningPlayer();
    const auto settings = LoadSettings<LoadingSceneHintsSettings>("LoadingSceneHintsSettings");
    for (const int language : {0, 1}) {
        LocalizationManager::instance->ChangeLanguage(language);
        for (std::size_t i = 0; i < settings.hints.size(); ++i) {
            // Runs once the loading scene exists and cuts its list down to hint i, tied to the
            // current level, so that this hint is the one shown. The index refers to the full
            // list, which each newly loaded scene has to bring along again.
            Scenes::OnLoaded.Add(LocalizationManager::instance, [i](const std::string&, LoadMode) {
                auto& hints = Object::FindComponent<LoadingSceneHintObject>()->settings.hints;
                // The braced list copies the element before the assignment replaces the vector it
                // came from.
                hints = {hints[i]};
                hints[0].concreteLevelId = SerializeManager::levelIndex();
            });
            Scenes::Load("MapLoading");
            // One second is within the time the scene stays up. The listener is then removed
            // before another scene loads, as it uses the found component without a check.
            game().Wait(1);
            Scenes::OnLoaded.Remove(LocalizationManager::instance);
            EXPECT_THAT(VisibleTexts(), testing::Contains(Localize(settings.hints[i].textLocalizationId)));
            EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
        }
    }
}

} // namespace
} // namespace purrlark
