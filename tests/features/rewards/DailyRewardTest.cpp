/*
 * Plays the daily gift cycle through the running game: scripts click the reminder and the gift
 * panel, and the player returns after set spans of time. Ids count from zero, so Day_0 pays 10
 * goldfish and Day_6 gives the fridge. Results are read from the coin count, the achievement, the
 * recorded events and the reward system itself. The last two tests plant a stored history instead,
 * and ask which day can then be taken.
 */
#include <fmt/core.h>

#include "data/progress/FullProgress.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "features/rewards/DailyRewardSystem.h"
#include "platform/Platform.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/ProgressSystem.h"
#include "services/economy/CoinsManager.h"
#include "support/CalendarTest.h"
#include "support/RecordedEvents.h"

namespace purrlark {
namespace {

class DailyRewardTest : public CalendarTest {
protected:
    /// Day n pays 10 n goldfish, and the seventh a fridge.
    DailyRewardTest() {
        Json days = Json::array();
        for (int day = 1; day <= 6; ++day) {
            days.push_back({{"rewardType", "Goldfish"}, {"count", 10 * day}});
        }
        days.push_back({{"rewardType", "Fridge"}, {"count", 1}});
        // Set in the constructor, ahead of each test body, so the expected sums do not depend on
        // the game's own reward table.
        UseSettings("DailyRewardSettings", {{"dailyRewards", days}});
    }

    /// From the reminder. Returns the goldfish gained.
    int TakeDay(int id) {
        // Read before the click, so the result is a gain and holds whatever earlier days have
        // paid.
        const int before = CoinsManager::CoinsCount();
        Run(fmt::format("click OpenDailyReward\nclick Day_{}\nclick TakeDailyReward\nwait 1", id));
        return CoinsManager::CoinsCount() - before;
    }

    static bool HasWeekAchievement() {
        return Platform::Current().achievements.IsUnlocked(
            AchievementsSystem::Achievement(AchievementType::WeekPlaying));
    }
};

TEST_F(DailyRewardTest, EightDaysOverNewYearGoRoundTheCycleAndAMissedDayStartsItAnew) {
    options.now = *DateTime::FromFields(2030, 12, 28, 20);
    OpenMapAt(4);
    Run("expect /panels []\npress DailyReward\nclick OpenToday\nclick TakeDailyReward\nclick ToMap");
    EXPECT_EQ(CoinsManager::CoinsCount(), 10);

    // From 20:00 to 21:00 is still the same date, so neither the reminder nor a second gift may
    // appear.
    ReturnAfter(TimeSpan::FromHours(1));
    Run("expect /panels []\npress DailyReward\nuntil button ToMap\nlacks /buttons \"Day_1\"");

    // Ids 1 to 5 fall on 29 December to 2 January and pay 20 to 60, so the count of days must
    // survive the change of year.
    for (int id = 1; id < 6; ++id) {
        ReturnAfterDays(1);
        EXPECT_EQ(TakeDay(id), 10 * (id + 1));
    }
    EXPECT_FALSE(HasWeekAchievement());
    ReturnAfterDays(1);
    // The fridge is the seventh gift in a row. The gain in goldfish is of no interest here, so the
    // result is dropped.
    TakeDay(6);
    Run("click TakeFridge\nclick ToMap");
    EXPECT_TRUE(HasWeekAchievement());

    ReturnAfterDays(1);
    EXPECT_EQ(TakeDay(0), 10);
    ReturnAfterDays(1);
    EXPECT_EQ(TakeDay(1), 20);
    // The gift of 5 January was id 1. Returning on the 7th skips a day, so id 0 is offered and not
    // id 2.
    ReturnAfterDays(2);
    EXPECT_EQ(TakeDay(0), 10);
    const auto resets = Events("D2D", "DailyRewardProgressReset");
    // Only the missed day may record a reset. Going from id 6 back to id 0 on 4 January is the
    // normal course and records none.
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].front(), "1");
}

TEST_F(DailyRewardTest, OnlyAFinishedVideoDoublesAndOnlyToday) {
    OpenMapAt(4);
    // A skipped video leaves the gift untaken and the stock at 0; the second, finished one pays 2
    // * 10 = 20.
    Run(R"(press DailyReward
           click Day_0
           click DoubleReward
           click SkipVideo
           wait 2
           expect /stock/goldfish 0
           click DoubleReward
           until button ToMap
           expect /stock/goldfish 20)");
    // Asks again behind the panel's back: with today's gift taken, neither call may add to the 20.
    DailyRewardSystem::instance->DoubleAwardCount();
    DailyRewardSystem::instance->GetNextReward(true);
    EXPECT_EQ(CoinsManager::CoinsCount(), 20);

    ReturnAfterDays(1);
    // The second day pays its plain 20. A doubling left over from yesterday would make it 40.
    EXPECT_EQ(TakeDay(1), 20);
}

TEST_F(DailyRewardTest, LeavingWithoutOpeningTheGiftTakesIt) {
    OpenMapAt(4);
    // The first visit takes the gift by going back; the second finds it taken, so the stock stays
    // at 10.
    for (int visit = 0; visit < 2; ++visit) {
        Run("click DailyReward\nclick DailyRewardBack\nuntil scene MainMap\nexpect /stock/goldfish 10");
    }
}

TEST_F(DailyRewardTest, TheDoublingButtonWakesWhenThePauseBetweenVideosEnds) {
    PrepareSave(4);
    // Stored before the game reaches the map, so that the pause between videos has only just
    // begun. An hour on the clock must then swap the buttons while the panel stays open.
    Preferences::SetDate("lastAdActivatedTime", options.now);
    Run(R"(click DailyReward
           click Day_0
           until button DoubleRewardWaiting
           clock 3600
           until button DoubleReward)");
}

TEST_F(DailyRewardTest, ACloudLoadBringsItsOwnDayAndAnImpossibleOneCountsAsMissing) {
    OpenMapAt(4);
    const std::string yesterday = (options.now.Date() - TimeSpan::FromDays(1)).ToString();
    // Each case is a history and the id it leads to. After id 6 the cycle wraps to 0 and after 3
    // comes 4, while 7 and -5 lie outside 0 to 6 and give the first day.
    const std::vector<std::pair<DailyRewardHistory, int>> cases{{{6, options.now.Date().ToString(), false}, 0},
                                                                {{3, yesterday, true}, 4},
                                                                {{7, yesterday, true}, 0},
                                                                {{-5, yesterday, true}, 0}};
    for (const auto& [history, expectedDay] : cases) {
        history.SaveToJSON();
        // The planted history is captured into a full progress and loaded back, which makes the
        // running system take it up as it would a cloud save.
        ProgressSystem::ReplaceLocalProgress(FullProgress::Capture(1));
        EXPECT_TRUE(DailyRewardSystem::instance->ThisRewardCanBeTaken(expectedDay)) << history.lastId;
    }
}

TEST_F(DailyRewardTest, ADamagedValueCostsOnlyItselfAndNeverGivesTodaysGiftTwice) {
    OpenMapAt(4);
    // Today's gift has been taken; tomorrow's is the day after the last taken, or the first where that is lost.
    const std::vector<std::pair<std::string, int>> cases{
        {R"("lastId": -2147483648, "lastRewardDateTime": "{today}", "isRewarded": true)", 0},
        {R"("lastId": 1000000000, "lastRewardDateTime": "{today}", "isRewarded": true)", 0},
        {R"("lastId": 2, "lastRewardDateTime": "{today}", "isRewarded": "x")", 3},
        {R"("lastId": 2, "lastRewardDateTime": "x", "isRewarded": true)", 3},
        {R"("lastId": 2, "lastRewardDateTime": "{tomorrow}", "isRewarded": true)", 3}};
    for (const auto& [members, tomorrowsDay] : cases) {
        // Each round ends a day later, so the date is read anew.
        const DateTime today = Clock::Now().Date();
        // The doubled braces come out as the single ones of the JSON object, while {today} and
        // {tomorrow} are filled in by name.
        DataFolder::Write(DailyRewardHistory::FileName,
                          fmt::format(fmt::runtime("{{" + members + "}}"), fmt::arg("today", today.ToString()),
                                      fmt::arg("tomorrow", (today + TimeSpan::FromDays(1)).ToString())));
        ReturnAfter(TimeSpan::FromMinutes(1));
        // A minute later it is still today, so even the system's own next id must be refused.
        EXPECT_FALSE(DailyRewardSystem::instance->ThisRewardCanBeTaken(DailyRewardSystem::instance->NextID()))
            << members;
        EXPECT_TRUE(DataFolder::Exists(std::string(DailyRewardHistory::FileName) + ".bad")) << members;
        ReturnAfterDays(1);
        EXPECT_TRUE(DailyRewardSystem::instance->ThisRewardCanBeTaken(tomorrowsDay)) << members;
        // Removed so that the next case has to produce its own .bad file to pass.
        DataFolder::Remove(std::string(DailyRewardHistory::FileName) + ".bad");
    }
}

} // namespace
} // namespace purrlark
