/*
 * Unlocks achievements and follows them to the notice on screen, the board and the file in the
 * data folder. Several tests quit and boot again, because the board has to come back from that
 * file with the same state. AchievementsSystem takes the unlocking,
 * Platform::Current().achievements holds the result, and the notice waits for a moment when no
 * panel is open.
 */
#include <set>

#include "data/localization/LocalizationManager.h"
#include "engine/render/Sprite.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "interface/online/AchievementCatalog.h"
#include "platform/Platform.h"
#include "services/achievements/AchievementsManager.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/ProgressSystem.h"
#include "support/OnlineTest.h"

namespace purrlark {
namespace {

using AchievementsTest = OnlineTest;

TEST_F(AchievementsTest, AreAnnouncedOnceAndKeptAlsoWhenSignedOut) {
    // An id with spaces in it is not accepted, so the whole test runs signed out.
    deployment["userId"] = "not a key";
    Boot();
    AchievementsSystem::instance->OpenCityAchievement(City::London);
    AchievementsSystem::instance->OpenCityAchievement(City::Village);
    AchievementsSystem::instance->OpenCityAchievement(City::BonusCity);
    EXPECT_TRUE(Shows("achievements.unlocked_many"));
    // The whole text must match, so London and the village are named in the order in which they
    // were opened, and the bonus city adds nothing.
    EXPECT_THAT(VisibleTexts(),
                testing::Contains(Localize("achievements.city_1") + ", " + Localize("achievements.city_0")));
    game().Wait(4);
    EXPECT_FALSE(Shows("achievements.unlocked_many")) << "a burst is one notice";
    Quit();

    auto& manager = Boot().Add<AchievementsManager>();
    // The village is already unlocked after the restart, so no notice may come. Opening it also
    // reveals the next city, London, which is unlocked by now and must stay so.
    AchievementsSystem::instance->OpenCityAchievement(City::Village);
    EXPECT_FALSE(Shows("achievements.unlocked"));
    const AchievementBoard& board = Platform::Current().achievements;
    EXPECT_TRUE(board.IsUnlocked("city_london")) << "revealing it again must not lock it";
    // Opening a city reveals just the one after it: New York follows London, and Tokyo is still
    // hidden.
    EXPECT_TRUE(board.IsRevealed("city_new_york") && !board.IsUnlocked("city_new_york"));
    EXPECT_FALSE(board.IsRevealed("city_tokyo"));

    manager.OpenPlayServicesUI();
    Run("wait 1\ncontains /texts \"2 / 22\"\nexpect /clipped []");
}

TEST_F(AchievementsTest, AStoredProgressBeyondCompleteOrBelowNoneIsMendedToTheNearest) {
    Boot();
    // Written while the game runs, and read at the next start.
    DataFolder::Write("Achievements.json", R"({"city_london": 1000000000, "city_tokyo": -5})");
    Quit();
    Boot();
    const AchievementBoard& board = Platform::Current().achievements;
    EXPECT_TRUE(board.IsUnlocked("city_london"));
    // The -5 is raised to none, which still counts as revealed, and the huge value is lowered to
    // Complete.
    EXPECT_TRUE(board.IsRevealed("city_tokyo") && !board.IsUnlocked("city_tokyo"));
    using Progress = std::map<std::string, int>;
    const auto stored = FromJson<Progress>(ReadFile(DataFolder::Path("Achievements.json")), "test");
    EXPECT_EQ(stored.at("city_london"), AchievementBoard::Complete);
    // The file as it was found is kept beside the mended one.
    EXPECT_TRUE(DataFolder::Exists("Achievements.json.bad"));
}

// What the player reads in play stays in sight; a panel or a lesson is never covered.
TEST_F(AchievementsTest, TheNoticeWaitsForPanelsAndLeavesTheControlsInSight) {
    // Measures the card where it is at the moment of the call, so the notice must be on screen by
    // then. Controls that are inactive or have no rectangle cannot be covered and are passed over.
    const auto expectClearOf = [](const std::vector<Object*>& controls) {
        Object* card = Object::Find("AnnouncementCanvas")->FindChild("Notice");
        const Rect area = UiRect::Of(*card).WorldArea();
        for (const Object* control : controls) {
            const auto* rect = control->Get<UiRect>();
            EXPECT_FALSE(rect && control->IsActive() && rect->WorldArea().Overlaps(area)) << control->name;
        }
    };
    OpenMapAt(35);
    Run("wait 4\npress Settings\nwait 0.5");
    AchievementsSystem::instance->OpenCityAchievement(City::Tokyo);
    Run("wait 1");
    EXPECT_FALSE(Shows("achievements.unlocked"));
    Run("press CloseSettingsPanel\nuntil no panels\nwait 0.5");
    EXPECT_TRUE(Shows("achievements.unlocked"));
    std::vector<Object*> controls;
    for (const char* name : {"Lives", "Goldfish", "BottomBar", "Cities", "NextCity", "ZoomIn", "ZoomOut", "AdFish"}) {
        controls.push_back(Object::Find(name));
    }
    expectClearOf(controls);
    // The five seconds with the panel open must not use up the time of the notice.
    Run("press Settings\nwait 5\npress CloseSettingsPanel\nuntil no panels\nwait 0.5");
    EXPECT_TRUE(Shows("achievements.unlocked")) << "a panel that opened over it holds it back";
    // Gives -1 for a canvas that does not exist and 0 for one without an order of its own.
    const auto orderOf = [](std::string_view name) {
        const Object* canvas = Object::Find(name);
        return canvas ? canvas->Get<Canvas>()->order.value_or(0) : -1;
    };

    Run("wait 4\nlevel 35\nuntil settled");
    AchievementsSystem::instance->OpenCityAchievement(City::Paris);
    Run("wait 0.5");
    EXPECT_TRUE(Shows("achievements.unlocked"));
    expectClearOf(Object::Find("Hud")->Children());
    // The notice is drawn above the controls of the level but below its panels.
    EXPECT_GT(orderOf("AnnouncementCanvas"), orderOf("Hud"));
    EXPECT_LT(orderOf("AnnouncementCanvas"), orderOf("LevelPanels"));
}

TEST_F(AchievementsTest, EveryOneHasAnIdOfItsOwnAMedalAndTexts) {
    Boot();
    std::set<std::string> ids;
    for (const AchievementEntry& entry : AchievementCatalog()) {
        // The insertion fails for an id that is already in the set, which is how a duplicate is
        // found.
        EXPECT_TRUE(!entry.id.empty() && ids.insert(entry.id).second && Sprite::Exists(entry.Medal())) << entry.name;
        // Looks for a text that is missing, a placeholder that was not filled in, and a goal of
        // zero.
        EXPECT_THAT(entry.Title() + entry.Description(), testing::Not(testing::ContainsRegex("NOTFOUND|[{]| 0 ")));
    }
    // Together with the check for duplicates, this shows that the deployment has as many ids as
    // the catalogue has entries.
    EXPECT_EQ(ids.size(), Platform::Current().deployment.achievementIds.size());
}

TEST_F(AchievementsTest, PlayedTimeGrowsInStepsUpToItsAchievement) {
    Boot();
    const int goal = AchievementsSystem::instance->settings.TimeSpentCountInSeconds;
    ProgressSystem::SetTimePlayedInSeconds(goal - 30);
    Run("wait 25\nminimise\nrestore");
    // Time is added in steps of 30 seconds. After 25 seconds nothing has been added yet, and after
    // 50 one step has, which reaches the goal exactly.
    EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), goal - 30);
    Run("wait 25\nminimise\nrestore");
    EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), goal);
    EXPECT_TRUE(Shows("achievements.time_spent"));
}

} // namespace
} // namespace purrlark
