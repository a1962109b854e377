#include <set>

#include "engine/render/Sprite.h"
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
    deployment["userId"] = "not a key";
    Boot();
    AchievementsSystem::instance->OpenCityAchievement(City::London);
    AchievementsSystem::instance->OpenCityAchievement(City::Village);
    AchievementsSystem::instance->OpenCityAchievement(City::BonusCity);
    EXPECT_TRUE(Shows("achievements.city_1"));
    game().Wait(4);
    EXPECT_TRUE(Shows("achievements.city_0"));
    Quit();

    auto& manager = Boot().Add<AchievementsManager>();
    AchievementsSystem::instance->OpenCityAchievement(City::Village);
    EXPECT_FALSE(Shows("achievements.unlocked"));
    const AchievementBoard& board = Platform::Current().achievements;
    EXPECT_TRUE(board.IsUnlocked("city_london")) << "revealing it again must not lock it";
    EXPECT_TRUE(board.IsRevealed("city_new_york") && !board.IsUnlocked("city_new_york"));
    EXPECT_FALSE(board.IsRevealed("city_tokyo"));

    manager.OpenPlayServicesUI();
    Run("wait 1\ncontains /texts \"2 / 22\"\nexpect /clipped []");
}

TEST_F(AchievementsTest, EveryOneHasAnIdOfItsOwnAMedalAndTexts) {
    Boot();
    std::set<std::string> ids;
    for (const AchievementEntry& entry : AchievementCatalog()) {
        EXPECT_TRUE(!entry.id.empty() && ids.insert(entry.id).second && Sprite::Exists(entry.Medal())) << entry.name;
        EXPECT_THAT(entry.Title() + entry.Description(), testing::Not(testing::ContainsRegex("NOTFOUND|[{]| 0 ")));
    }
    EXPECT_EQ(ids.size(), Platform::Current().deployment.achievementIds.size());
}

TEST_F(AchievementsTest, PlayedTimeGrowsInStepsUpToItsAchievement) {
    Boot();
    const int goal = AchievementsSystem::instance->settings.TimeSpentCountInSeconds;
    ProgressSystem::SetTimePlayedInSeconds(goal - 30);
    Run("wait 25\nminimise\nrestore");
    EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), goal - 30);
    Run("wait 25\nminimise\nrestore");
    EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), goal);
    EXPECT_TRUE(Shows("achievements.time_spent"));
}

} // namespace
} // namespace purrlark
