/*
 * Runs the daily tasks from the draw of the day's set to the payment of the big prize. A test
 * usually writes the set it wants into the preferences, starts the game on the map, and then taps
 * things, plays levels or reports events to the manager. Restarts, new random seeds and clock
 * jumps show what is stored and what is drawn again. The reward checks always use the first task
 * in the set, so its place in the list matters.
 */
#include <gmock/gmock.h>

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/progress/FullProgress.h"
#include "data/types/BonusType.h"
#include "data/types/ExtraMarkType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tasks/kinds/CatTapDailyTask.h"
#include "features/tasks/kinds/CountingDailyTasks.h"
#include "features/tasks/kinds/OneOffDailyTasks.h"
#include "gameplay/input/SwipeControl.h"
#include "lab/State.h"
#include "platform/Platform.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/ProgressSystem.h"
#include "services/economy/CoinsManager.h"
#include "support/MapTest.h"

namespace purrlark {
namespace {

using namespace testing;
using Kind = DailyTaskKind;

// In seconds, the unit of the clock command.
constexpr int Day = 24 * 3600;

class DailyTasksTest : public MapTest {
protected:
    /// Starts the game with these as the day's set.
    void OpenMapWith(std::vector<Kind> kinds, int newestLevel = 20) {
        PrepareSave(newestLevel);
        std::string info = std::to_string(Clock::Now().Day());
        for (std::size_t slot = 0; slot < DailyTasksManager::TasksPerDay; ++slot) {
            info += "@" + std::to_string(slot < kinds.size() ? ToIndex(kinds[slot]) : -1);
        }
        Preferences::SetString("DailyTasksInfo", info);
        AwaitMap();
    }

    // Builds the game anew from what was stored, so references to the manager or its tasks taken
    // earlier must not be used afterwards.
    void Restart() {
        Quit();
        AwaitMap();
    }

    static DailyTasksManager& Manager() { return *DailyTasksManager::instance; }
    // The first slot must be filled; at() throws on an empty set.
    static DailyTask& First() { return *Manager().currentTasks.at(0); }
    static bool DotShows() { return Object::Find("TasksDot") != nullptr; }

    static std::vector<Kind> Kinds() {
        std::vector<Kind> kinds;
        for (const auto& task : Manager().currentTasks) {
            kinds.push_back(task->kind);
        }
        return kinds;
    }

    /// The names of the buttons of all that the tasks have placed, with their places on the map.
    static std::map<std::string, std::pair<float, float>> Placed() {
        std::map<std::string, std::pair<float, float>> placed;
        for (const Button* button : Object::Find("Cats And Objects")->GetAllInChildren<Button>()) {
            // The place is that of the button's parent. It is rounded so that places can be
            // compared exactly, before and after a restart.
            const Vec2 place = button->object().Parent()->LocalPosition();
            placed[button->object().name] = {std::round(place.x), std::round(place.y)};
        }
        return placed;
    }

    void TapOnMap(const std::string& name) { Run(fmt::format("reveal {0}\npress {0}", name)); }

    void FindTheObject() {
        TapOnMap("FindObject");
        Run("until panel DailyTasksPanel");
    }

    /// Takes the first task's reward from the panel, which has opened by itself.
    void ExpectPaid() {
        // Half a second lets the panel come to rest before it is searched for clipped text and
        // pressed.
        Run("until panel DailyTasksPanel\nwait 0.5\nexpect /clipped []");
        const int before = CoinsManager::CoinsCount();
        const std::string button = "Take" + std::string(EnumName(First().kind));
        Run("press " + button);
        EXPECT_EQ(CoinsManager::CoinsCount() - before, First().awardFishCount);
        // With its button gone, the reward cannot be taken a second time.
        EXPECT_EQ(ActiveButton(button), nullptr);
    }
};

TEST_F(DailyTasksTest, TheSetGrowsWithProgressAndStaysForTheDay) {
    OpenMapAt(1);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::CatTap));
    // A player at level 1 gets one task, and the other two slots are stored as empty.
    EXPECT_EQ(Preferences::GetString("DailyTasksInfo"), "10@0@-1@-1");
    EXPECT_TRUE(DotShows());
    Run("press DailyTasks\nuntil text tomorrow");
    EXPECT_FALSE(DotShows());

    Quit();
    // Progress made during the day does not enlarge the set. The dot also stays away, so having
    // seen the tasks is remembered.
    OpenMapAt(20);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::CatTap));
    EXPECT_FALSE(DotShows());

    Quit();
    options.now = options.now + TimeSpan::FromDays(1);
    AwaitMap();
    const std::vector<Kind> drawn = Kinds();
    EXPECT_THAT(drawn, SizeIs(3));
    // With another seed a new draw could differ, so an equal set shows that it was read back.
    ++options.seed;
    Restart();
    EXPECT_EQ(Kinds(), drawn);
}

TEST_F(DailyTasksTest, CatsKeepTheirPlacesAndEachCountsOnce) {
    OpenMapWith({Kind::CatTap, Kind::FindObject});
    auto placed = Placed();
    std::set<std::pair<float, float>> places;
    for (const auto& [name, place] : placed) {
        EXPECT_TRUE(places.insert(place).second) << name << " shares its point";
    }
    // Six cats and the hidden object.
    ASSERT_THAT(placed, SizeIs(7));
    placed.erase("FindObject");
    const std::string first = placed.begin()->first;

    TapOnMap(first);
    // The second tap on the same cat must not count, so the text stays at 1/6.
    TapOnMap(first);
    Run("until text 1/6");
    ++options.seed;
    Restart();
    // Only the cats are held to their places. The object's new place is copied over, so that it
    // cannot make the comparison fail.
    placed["FindObject"] = Placed().at("FindObject");
    EXPECT_EQ(Placed(), placed);

    // The cats placed for it are enough, without one that lives on the map.
    placed.erase("FindObject");
    for (const auto& [name, place] : placed) {
        // The first cat is tapped once more here, but the other five are enough to go from 1 to 6.
        TapOnMap(name);
    }
    ExpectPaid();
    // The object has not been found, so the set is not complete.
    EXPECT_FALSE(Manager().BigPrizeReadyToGive());
}

TEST_F(DailyTasksTest, AfterTheLastCityThingsAreHiddenInBerlin) {
    PrepareSave(270);
    // The city is added to the stored progress before the map opens. The set is written by hand
    // too, as OpenMapWith would prepare the save afresh.
    ProgressFile progress = *DataFolder::Load<ProgressFile>(ProgressFile::FileName);
    progress.openCitiesIndexes.push_back(ToIndex(City::BonusCity));
    progress.SaveToJSON();
    Preferences::SetString("DailyTasksInfo", "10@0@7@-1");
    AwaitMap();
    EXPECT_THAT(Placed(), SizeIs(7));
}

TEST_F(DailyTasksTest, AButterflyMayEscapeOrBeCaughtWithoutTouchingTheBoard) {
    OpenMapWith({Kind::Butterfly});
    // A certain butterfly: when none appears on a later level, it is not by chance.
    Manager().settings.butterflyChance = 100;
    // Left alone, the butterfly is gone after 13 seconds and the task is still open.
    Run("level 1\nuntil button Butterfly\nwait 13");
    EXPECT_EQ(Object::Find("Flier"), nullptr);
    EXPECT_EQ(First().State(), DailyTaskState::Active);

    Run("level 1\nuntil button Butterfly\nwait 2");
    SwipeControl& board = *Level::level->swipeControl;
    // With the paw in hand, a tap that reached the board would use it up. The next check makes
    // sure there is a piece right under the butterfly, so that this could happen.
    board.SetBonusMode(BonusType::Paw);
    ASSERT_NE(SimpleMark::At(CentreOf(*ActiveButton("Butterfly"))), nullptr);
    Run("press Butterfly\nwait 2");
    EXPECT_EQ(board.BonusMode(), BonusType::Paw);

    // The task is done, so no other butterfly flies even at a chance of 100.
    Run("level 102");
    EXPECT_EQ(Object::Find("Flier"), nullptr);
    Run("until settled\nbot 30\nclick Next\nuntil scene MainMap");
    ExpectPaid();
}

struct LevelTask {
    Kind kind;
    /// Levels with which a player can do it.
    std::vector<int> levels;

    // Gives the test its readable name through PrintToStringParamName, so the result must be fit
    // for a test name.
    friend void PrintTo(const LevelTask& task, std::ostream* out) { *out << EnumName(task.kind); }
};

class LevelTasksTest : public DailyTasksTest, public WithParamInterface<LevelTask> {};

TEST_P(LevelTasksTest, IsCompletedByPlayingAndPaid) {
    OpenMapWith({GetParam().kind}, 1);
    for (const int level : GetParam().levels) {
        // Later levels are skipped once the task is done, so the list is an upper limit.
        if (!First().isCompleted()) {
            Run(fmt::format("level {}\nuntil settled\nbot 99\nuntil settled", level));
        }
    }
    // The finished state must survive a restart before it is paid, so the progress made in levels
    // has to be stored.
    Restart();
    ASSERT_EQ(First().State(), DailyTaskState::Completed) << First().GetGotCount();
    ExpectPaid();
}

// The parentheses in std::vector(12, 16) matter: they make twelve entries of level 16, where
// braces would make the two levels 12 and 16.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelTasksTest,
                         Values(LevelTask{Kind::StarCollect, {102, 1, 16, 2, 3, 4}},
                                LevelTask{Kind::FirstAttempt, {102}},
                                LevelTask{Kind::MarksCollect, {1, 16, 17, 18, 19, 23, 24, 25}},
                                LevelTask{Kind::FeedCats, std::vector(12, 16)},
                                LevelTask{Kind::ExtraMarksCollect, std::vector(12, 16)}),
                         PrintToStringParamName());

TEST_F(DailyTasksTest, OnlyWhatIsAskedForCounts) {
    OpenMapWith({Kind::MarksCollect, Kind::ExtraMarksCollect, Kind::StarCollect});
    const auto& extras = *Manager().Find<ExtraMarksCollectDailyTask>();
    // Every food is reported once, so a task that asks for one of them must count exactly 1. With
    // the specials, the kind Lines accepts three of them and any other kind one.
    for (const SimpleMarkType food : EnumValues<SimpleMarkType>()) {
        Manager().RegisterMarks(food);
    }
    for (const ExtraMarkType special : EnumValues<ExtraMarkType>()) {
        Manager().RegisterExtraMarks(special);
    }
    // Levels 2 and 3 have three stars and one.
    Manager().RegisterStars(2, 2);
    // Only stars above a level's record count: 2 on a level with three adds nothing, and 3 on a
    // level with one adds 2, so the task stands at 2.
    Manager().RegisterStars(3, 3);

    EXPECT_EQ(First().GetGotCount(), 1);
    EXPECT_EQ(extras.GetGotCount(), extras.MarkType == DailyTaskExtraMarkType::Lines ? 3 : 1);
    EXPECT_EQ(Manager().Find<StarCollectDailyTask>()->GetGotCount(), 2);
    EXPECT_EQ(MarksCollectProgress::ReadProgressFromJSON().length, 0) << "a piece must not cost a write";
}

TEST_F(DailyTasksTest, TheBigPrizeWaitsThroughAQuitAndIsPaidOnce) {
    OpenMapWith({Kind::FindObject});
    FindTheObject();
    // Once found, the object leaves the map, and no other task has placed anything.
    EXPECT_THAT(Placed(), IsEmpty());
    ExpectPaid();
    Run("until panel BigPrizePanel");

    // Quitting with the prize panel open must not lose the prize, which is offered again on the
    // next start.
    Restart();
    Run("until button TakeBigPrize");
    // The whole stock is compared, as the prize may be of any kind.
    const Json before = GameState()["stock"];
    Run("press TakeBigPrize");
    const Json after = GameState()["stock"];
    EXPECT_NE(after, before);
    // A further touch after the prize is taken must not pay again.
    Run("touch 540 1370\nwait 1");
    EXPECT_EQ(GameState()["stock"], after);

    Restart();
    // After another start no prize panel comes up over the tasks, and the day counts once in the
    // streak.
    Run("press DailyTasks\nwait 1\nexpect /panels [\"DailyTasksPanel\"]\nuntil text Done!");
    EXPECT_EQ(Preferences::GetInt("DailyTaskDayLength"), 1);
}

TEST_F(DailyTasksTest, AtMidnightTasksBeginAgainAndYesterdaysCannotBeTaken) {
    OpenMapWith({Kind::FindObject, Kind::MarksCollect});
    const SimpleMarkType food = Manager().Find<MarksCollectDailyTask>()->MarkType;
    Manager().RegisterMarks(food);
    Manager().RegisterMarks(food);
    FindTheObject();

    const int before = CoinsManager::CoinsCount();
    // The clock passes midnight while the panel is open with a reward ready. Pressing its old
    // button pays nothing, and the object task is back at 0/1.
    Run(fmt::format("clock {}\nwait 1.1\npress TakeFindObject\nuntil text 0/1", Day));
    EXPECT_EQ(CoinsManager::CoinsCount(), before);
    Manager().RegisterMarks(food);
    Run("press CloseDailyTasksPanel\nwait 1");
    // The same kind of task can be done again on the new day and is paid then.
    FindTheObject();
    ExpectPaid();

    ++options.seed;
    Restart();
    EXPECT_EQ(Manager().Find<MarksCollectDailyTask>()->MarkType, food);
    // One and not three: the two pieces from before midnight are gone. The food asked for stays
    // the same in spite of the new seed.
    EXPECT_EQ(Manager().Find<MarksCollectDailyTask>()->GetGotCount(), 1);
}

TEST_F(DailyTasksTest, TheStreakRunsOverNewYearAndBreaksWithAMissedDay) {
    options.now = *DateTime::FromFields(2030, 12, 31, 12);
    OpenMapWith({Kind::FindObject});
    // Two days are enough for the achievement, so a short run can reach it.
    AchievementsSystem::instance->settings.DailyTaskConsecutiveLength = 2;
    const auto achievement = AchievementsSystem::Achievement(AchievementType::DailyTaskConsecutive);
    // The dates are 31 December, 1 January and 3 January, giving streaks of 1, 2 and, after the
    // missed day, 1 again. longest lives through all rounds: an achievement once unlocked stays so
    // when the streak breaks.
    for (int longest = 0; const auto& [streak, daysToNext] : {std::pair{1, 1}, {2, 2}, {1, 1}}) {
        FindTheObject();
        Run("click TakeFindObject\nclick TakeBigPrize\nclick CloseDailyTasksPanel");
        EXPECT_EQ(Preferences::GetInt("DailyTaskDayLength"), streak);
        longest = std::max(longest, streak);
        EXPECT_EQ(Platform::Current().achievements.IsUnlocked(achievement), longest == 2);
        Run(fmt::format("clock {}\nwait 1.1", daysToNext * Day));
    }
}

TEST_F(DailyTasksTest, ACloudSaveReplacesOnlyTheRecordsThatItCarries) {
    OpenMapWith({Kind::StarCollect, Kind::FeedCats});
    Manager().RegisterFeedCats();
    FullProgress cloud = FullProgress::Capture(1000);
    // Changed only in the captured copy, so a count of 4 after the restart can have come from
    // nowhere but the loaded save.
    cloud.starCollectProgress->length = 4;
    ProgressSystem::ReplaceLocalProgress(cloud);

    Restart();
    EXPECT_EQ(First().GetGotCount(), 4);
    // The cat fed before the load must still be counted.
    EXPECT_EQ(Manager().Find<FeedCatsDailyTask>()->GetGotCount(), 1);
}

TEST_F(DailyTasksTest, StoredIndexesThatPointNowhereAreDrawnAgain) {
    game();
    // Day 10 is the game's current date, so the records count as today's and their indexes are
    // really used. 99 is past the end of each list, and the map must open with an object that can
    // be found and paid for.
    DataFolder::Write(FindObjectProgress::FileName, R"({"dateDay": 10, "prefabIndex": 99, "spawnPointIndex": 99})");
    DataFolder::Write(MarksCollectProgress::FileName, R"({"dateDay": 10, "markType": 99})");
    DataFolder::Write(ExtraMarksCollectProgress::FileName, R"({"dateDay": 10, "extraMarkType": 0, "typeIndex": 99})");
    OpenMapWith({Kind::FindObject, Kind::MarksCollect, Kind::ExtraMarksCollect});
    FindTheObject();
    ExpectPaid();
}

} // namespace
} // namespace purrlark
