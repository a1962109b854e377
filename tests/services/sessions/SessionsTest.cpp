/*
 * Checks how times and counts are sorted into labelled groups, and what analytics reports from
 * them over several starts. Preferences carry the counts from one session to the next, and the
 * events logged for AppMetrica show the result.
 */
#include "data/progress/SerializeManager.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/analytics/ValueGroups.h"
#include "services/sessions/SessionDataController.h"
#include "support/OnlineTest.h"

namespace purrlark {
namespace {

using namespace testing;
using SessionsTest = OnlineTest;

TEST(ValueGroupsTest, ABoundBelongsToTheGroupBelowIt) {
    const std::pair<float, const char*> sessions[] = {
        {0, "0 sec."}, {45, "31-60 sec."}, {1800, "15-30 min."}, {1800.5f, "30+ min."}, {NAN, "unknown"}};
    for (const auto& [seconds, label] : sessions) {
        EXPECT_EQ(SessionDataController::GetTimeGroup(seconds), label);
    }
    // Zero has no label, 7 goes up to the bound of 10, and 100 stays in the last group. Asking
    // does not use a label up: 41 and 100 both get 50.
    const std::pair<int, std::optional<std::string>> purchases[] = {{0, std::nullopt}, {1, "1"},   {5, "5"},
                                                                    {7, "10"},         {41, "50"}, {100, "50"}};
    for (const auto& [count, label] : purchases) {
        Preferences::SetInt("BonusBuyCounter", count);
        EXPECT_EQ(ValueGroups::PurchaseCounters[1].DueLabel(), label);
    }
    Preferences::SetFloat("LastPlayedLevelTime", 30.9f);
    EXPECT_EQ(ValueGroups::GetTimeGroup(), "<30 sec");
}

TEST_F(SessionsTest, CountsDaysAndReportsTheLastSessionAndEachGroupOnce) {
    Launch();
    Preferences::SetInt("BonusBuyCounter", 3);
    Boot();
    Preferences::SetInt("DailyLevelVictoryCount", 4);
    // Moves the count from group 5 to group 50, which is due at the next start.
    Preferences::SetInt("BonusBuyCounter", 12);
    game().Wait(45);
    Quit();

    Boot();
    EXPECT_EQ(Preferences::GetInt("ActiveDaysCount"), 1);
    EXPECT_THAT(Events("AppMetrica", "Session"), Contains(Json::parse(R"({"1": {"Session length": "31-60 sec."}})")));
    // A day passes before the third start, which makes it the second active day.
    game().MoveClock(24 * 3600);
    Quit();

    Boot();
    EXPECT_EQ(Preferences::GetInt("SessionIndex"), 3);
    EXPECT_EQ(Preferences::GetInt("ActiveDaysCount"), 2);
    const auto properties = Events("AppMetrica", "User Properties");
    ASSERT_THAT(properties, SizeIs(3));
    EXPECT_EQ(properties[0]["Count Of Buy Bonuses"], "5");
    // Comparing the text also fixes the order of the keys, and shows that the purchase group is
    // not sent again.
    EXPECT_EQ(properties[2].dump(), R"({"User rate":"1-2 level by day","Day of week":"Monday","Time of day":"11-12"})");
    EXPECT_EQ(Events("AppMetrica", "User").back()["tom"]["User Properties"], properties[2]);
}

TEST_F(SessionsTest, InsistencyIsReportedAgainOnlyForALowerGroup) {
    Boot();
    SerializeManager::SetLevelIndex(1, {2}, false, false);
    for (const int defeats : {4, 12, 30, 5}) {
        // A fresh file for each pass, so defeats don't add up.
        SerializeManager::progressFile.emplace().levelsHistory = {{.index = 1, .defeatCount = defeats}};
        AppMetricaAnalyticsSystem::instance->SendUserInsistencyEvent();
    }
    EXPECT_THAT(Events("AppMetrica", "User Properties"),
                ElementsAre(_, Json{{"User Insistency", "15+"}}, Json{{"User Insistency", "5+"}}));
}

} // namespace
} // namespace purrlark
