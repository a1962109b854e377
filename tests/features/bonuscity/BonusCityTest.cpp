/*
 * Plays a recurring bonus city through its calendar: when its button is on the map, who may enter,
 * what winning its last level pays and what is wiped when a window closes. Settings files are
 * written before the map is opened or the game reopened, so that the run under test works from
 * them. Scripted clicks and jumps of the clock then carry the game forward. Outcomes are read from
 * the stored start and expiry dates, the open levels in the save, and the buttons, texts and
 * panels on screen.
 */
#include <fmt/core.h>

#include "data/progress/SerializeManager.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "features/bonuscity/PromoCity.h"
#include "features/bonuscity/PromoCityHandler.h"
#include "features/unlocks/FeatureManager.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MainMenu.h"
#include "support/CalendarTest.h"

namespace purrlark {
namespace {

class BonusCityTest : public CalendarTest {
protected:
    // The empty local settings bring no offers of their own onto the map. Levels 1001 and 1030 are
    // the two that the tests really play, so they must be easy enough for the bot to win.
    BonusCityTest() {
        UseSettings("LocalPromoSettings", Json::object());
        UseEasyLevel(1001);
        UseEasyLevel(1030);
    }

    /// Open from 8 to 15 March 2030, and every 30 days from then.
    void UseCalendar(const Json& changes = Json::object()) {
        // The window is 7 days and the step 30, so the starts run 8 March, 7 April, 7 May, 6 June,
        // 6 July. The dates expected in the tests come from this row. Entries in changes replace
        // those of the same key and leave the others.
        Json values = {{"bonusCity_start_dateTime", "03/08/2030"},
                       {"bonusCity_duration", 7},
                       {"bonusCity_periodicity", 30},
                       {"bonusCity_content", "bb4+bp7"},
                       {"bonusCity_storyLineString", "fair"}};
        values.update(changes);
        UseSettings("RemoteConfig", values);
    }

    /// As if the bonus levels up to that one had been opened, and then one more of the main road's.
    void StartWithBonusLevelsUpTo(int last) {
        // A last of 1001 adds nothing, because the loop begins at 1002.
        UseCalendar();
        PrepareSave(14);
        ProgressFile progress = SerializeManager::ReadProgressFileFromJSON();
        for (int level = 1002; level <= last; ++level) {
            // Inserting before the final entry keeps the main road's level at the end: 1002 to
            // 1005 go in ascending order ahead of it. The list must not be empty, or end() - 1
            // would point before its beginning.
            progress.openLevelIndexes.insert(progress.openLevelIndexes.end() - 1, level);
        }
        progress.SaveToJSON();
        AwaitMap();
    }

    // Needs the map on screen with the city on offer, and a level that is already open. It returns
    // once a map is up again after Next, so a caller can go straight on with its own clicks.
    void EnterAndWin(int level) {
        Run(
            fmt::format("click BonusCity\nclick EnterBonusCity\nclick Level_{}\nclick Play\nuntil settled\nbot 60\n"
                        "until panel VictoryPanel\nclick Next",
                        level));
        AwaitMap();
    }

    // Keeps the ten characters of the month, day and year, so that the time of day plays no part
    // in a comparison.
    static std::string PlannedStart() { return Preferences::GetString("bonusCityStartDateTime").substr(0, 10); }
    static bool IsOffered() { return ActiveButton("BonusCity") != nullptr; }
};

TEST_F(BonusCityTest, TheShippedCalendarBringsItRoundWheneverTheGameIsInstalled) {
    // The clock is set before the game is started, and the preferences are wiped so that the
    // second year begins without the dates of the first. A step of 7 days is as long as a shipped
    // window, so it must cross one of its edges. Which side it starts on doesn't matter, only that
    // the answer flips.
    for (const int year : {2026, 2087}) {
        options.now = *DateTime::FromFields(year, 5, 17, 9);
        game();
        Preferences::DeleteAll();
        OpenMapAt(4);
        const bool wasOffered = IsOffered();
        ReturnAfterDays(7);
        EXPECT_NE(IsOffered(), wasOffered) << year;
        Quit();
    }
}

TEST_F(BonusCityTest, NobodyEntersBeforeEveryFeatureIsOpen) {
    UseCalendar();
    game();
    const Json gates = Json::parse(ToJson(LoadSettings<FeauturesSettings>("FeauturesSettings")));
    // The highest gate is the level at which the last feature opens, and one below it is the
    // latest point at which something is still locked. Reading it from the settings keeps the test
    // right when a gate is moved. The settings must hold at least one gate, all of them whole
    // numbers.
    OpenMapAt(std::max_element(gates.begin(), gates.end())->get<int>() - 1);
    Run("click BonusCity\nclick EnterBonusCityLocked\nlacks /buttons \"EnterBonusCity\"\nexpect /clipped []");
}

TEST_F(BonusCityTest, TheTestCityNeedsNoRemoteValues) {
    UseSettings("RemoteConfig", Json::object());
    OpenMapAt(14);
    EXPECT_FALSE(IsOffered());
    // The flag is set on a running game, and it takes the minimise and restore to bring the button
    // onto the map.
    Object::Find("Main")->Get<PromoCityHandler>()->debugMode = true;
    Run("minimise\nrestore\nclick BonusCity\nuntil text 1000");
}

TEST_F(BonusCityTest, ItIsFinishedAndPaidOnceAndAnUntakenPrizeMovesThePlanOnce) {
    StartWithBonusLevelsUpTo(1030);
    EnterAndWin(1030);
    Run("until panel BonusCityPrizePanel");
    // The plan moves as soon as the city is finished, before the prize is taken: 8 March and 30
    // days make 7 April.
    EXPECT_EQ(PlannedStart(), "04/07/2030");

    Run("minimise\nrestore\nwait 1");
    // X4 is the label of the four bombs in the prize, so a second copy would mean that the restore
    // had opened the panel twice.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "X4"), 1);
    // The second return makes 30 days in all, which falls inside the window that begins on 7
    // April. The stored start must stay there, though the prize is still waiting.
    for (const int days : {1, 29}) {
        ReturnAfterDays(days);
        EXPECT_EQ(PlannedStart(), "04/07/2030");
    }
    // The content bb4+bp7 is paid as 4 bombs and 7 paws. The bombs are looked at again after a
    // reopening, where a second payment would make them 8.
    Run("click TakeBonusCityPrize\nexpect /stock/bombs 4\nexpect /stock/paws 7");
    ReturnAfter({});
    Run("lacks /panels \"BonusCityPrizePanel\"\nexpect /stock/bombs 4");
    EXPECT_TRUE(IsOffered());
}

TEST_F(BonusCityTest, ThePrizeLeadsHomeAndTheCityIsGoneUntilItsNextWindow) {
    StartWithBonusLevelsUpTo(1030);
    EnterAndWin(1030);
    Run("click TakeBonusCityPrize\nuntil scene MapLoading");
    AwaitMap();
    EXPECT_EQ(CitySelecter::instance->CurrentCity(), City::Village);
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(SerializeManager::LevelIsOpen(1030));
    // The last level opens nothing, and its Next must not move the map after some later level.
    EXPECT_FALSE(SerializeManager::immediatelyOpenNext);
}

// The server's time comes a few frames after a map opens, and the player may have set off for home in between.
TEST_F(BonusCityTest, AnAnswerThatCatchesThePlayerLeavingTheCityTouchesNothingOnItsMap) {
    StartWithBonusLevelsUpTo(1001);
    Run("click BonusCity\nclick EnterBonusCity\nuntil button Level_1001");
    MainMenu::LoadCity(CitySelecter::StoredCity());
    // Called by hand while the map is being left, to stand for the answer arriving at that moment.
    // It has to come after LoadCity and before AwaitMap, or the player would not be between two
    // maps.
    Object::Find("Main")->Get<PromoCityHandler>()->TryActivateButton(Clock::Now());
    AwaitMap();
    EXPECT_EQ(CitySelecter::instance->CurrentCity(), City::Village);
    Run("click BonusCity\nclick EnterBonusCity\nuntil button Level_1001");
}

TEST_F(BonusCityTest, AWindowThatEndsOnScreenOrWhileClosedIsWipedAndOpensNothingElse) {
    StartWithBonusLevelsUpTo(1005);
    // 391400 seconds are 4 days, 12:43:20, a little less than the 4 days and 12:44 shown. That
    // leaves about a minute on the countdown, so the window runs out with the panel open.
    Run("until text 04, 12:44\nclick BonusCity\nclock 391400\nuntil text 00:0\nuntil no panels");
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(SerializeManager::LevelIsOpen(1002));
    EXPECT_EQ(SerializeManager::GetLastOpenedIndex(), 14);

    // From the end of the window on 15 March, 24 days lead to 8 April, inside the second window.
    // The 90 days after that lead to 7 July, inside the one from 6 July, with the windows of May
    // and June passed over while the game was closed.
    ReturnAfterDays(24);
    Run("click CloseDailyRewardPanel");
    EnterAndWin(1001);
    EXPECT_TRUE(SerializeManager::LevelIsOpen(1002));
    ReturnAfterDays(90);
    EXPECT_EQ(PlannedStart(), "07/06/2030");
    EXPECT_TRUE(IsOffered());
    EXPECT_FALSE(SerializeManager::LevelIsOpen(1002));
    EXPECT_EQ(SerializeManager::GetLastOpenedIndex(), 14);
}

TEST_F(BonusCityTest, AnUnusableValueGivesWayToTheShippedOneAndUnusableStoredDatesCountAsMissing) {
    OpenMapAt(14);
    // The shipped calendar lasts 7 days from 7 January 2000; this one comes every 30 days from 8 March 2030.
    struct Fault {
        // The setting to spoil, the key that a warning must name (empty where none is expected),
        // and the dates that the plan must then hold.
        Json change;
        std::string key;
        std::string start;
        std::string end;
        bool isOpen = true;
    };
    // The shipped duration is also 7, so for the first two rows the dates come out the same and
    // the warning is what shows the fallback. A 7 written as text is accepted. With an unreadable
    // start the count runs from 7 January 2000: 368 steps of 30 days end on 30 March 2030, which
    // is still ahead, so the city is closed.
    for (const auto& [change, key, start, end, isOpen] : std::vector<Fault>{
             {{{"bonusCity_duration", 0}}, "bonusCity_duration", "03/08/2030", "03/15/2030"},
             {{{"bonusCity_duration", (1LL << 32) + 7}}, "bonusCity_duration", "03/08/2030", "03/15/2030"},
             {{{"bonusCity_duration", "7"}}, "", "03/08/2030", "03/15/2030"},
             {{{"bonusCity_periodicity", -3}}, "bonusCity_periodicity", "03/08/2030", "03/15/2030"},
             {{{"bonusCity_content", "gf-1"}}, "bonusCity_content", "03/08/2030", "03/15/2030"},
             {{{"bonusCity_start_dateTime", "soon"}}, "bonusCity_start_dateTime", "03/30/2030", "04/06/2030", false},
         }) {
        // Without stored dates the plan has to be worked out afresh from the changed calendar, not
        // carried over from the row before.
        Preferences::DeleteKey("bonusCityStartDateTime");
        Preferences::DeleteKey("bonusCityExpireDate");
        UseCalendar(change);
        std::vector<std::string> warnings;
        Log::SetListener([&](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
        ReturnAfter({});
        Run("minimise\nrestore\nwait 1");
        // The listener holds a reference to warnings, which ends with this round of the loop, so
        // it must be taken off before then.
        Log::SetListener({});
        EXPECT_EQ(IsOffered(), isOpen) << change;
        EXPECT_EQ(PlannedStart(), start) << change;
        EXPECT_EQ(Preferences::GetString("bonusCityExpireDate").substr(0, 10), end) << change;
        const auto told = std::ranges::count_if(warnings, [&](const std::string& line) {
            return line.starts_with("settings/RemoteConfig.json: " + key + ": ") && line.ends_with("in its place");
        });
        EXPECT_EQ(told, key.empty() ? 0 : 1) << change;
    }

    UseCalendar();
    // The stored expiry is a default date, long before the stored start. Such a pair is dropped,
    // and the calendar gives 8 March again.
    Preferences::SetDate("bonusCityStartDateTime", options.now);
    Preferences::SetDate("bonusCityExpireDate", DateTime());
    ReturnAfter({});
    EXPECT_EQ(PlannedStart(), "03/08/2030");
}

} // namespace
} // namespace purrlark
