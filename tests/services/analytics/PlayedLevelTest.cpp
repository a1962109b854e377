/*
 * Plays one-move levels to a victory or a defeat and compares what each analytics channel has
 * recorded. The level settings must be changed before Open, which builds the level from them.
 * Backend events are held until a loading scene, so Leave has to run before that channel is read.
 */
#include <gmock/gmock.h>

#include "board/level/Level.h"
#include "data/debug/DebugControlled.h"
#include "engine/scene/Scenes.h"
#include "services/backend/FirebaseSystem.h"
#include "support/RecordedEvents.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

using namespace testing;

constexpr const char* ResultEvent = "Level Victory or Defeat (by level index)";

class PlayedLevelTest : public SketchedLevelTest {
protected:
    /// With one move. Returns the score.
    int Win() {
        // The single spare move delivers the 3 portions of milk, so the level is won with no moves
        // left over.
        settings.DefaultNumSteps = 1;
        settings.orderPairs = {{SimpleMarkType::Milk, 3}};
        Open("");
        Run(SpareMove);
        Run("until settled");
        return Score();
    }

    void Leave() {
        Scenes::Load("MapLoading");
        game().UntilScene("MainMap");
    }
};

TEST_F(PlayedLevelTest, AVictoryReachesEveryChannel) {
    const int score = Win();
    const int stars = level().GetStarsCount(score);
    // An event sent during play would already be here.
    EXPECT_THAT(Events("Backend", "LevelVictory"), IsEmpty()) << "it waits for a loading scene";
    Leave();

    // The backend gets numbers as numbers. The same object is turned into the form of the D2D
    // channel further down.
    Json victory{{"level", 1},
                 {"score", score},
                 {"starCount", stars},
                 {"bonusesUsedCount", 0},
                 {"superCatType", "Frank"},
                 {"isFirstPlaying", 1},
                 {"coinCount", 0}};
    EXPECT_THAT(Events("Backend", "LevelVictory"), ElementsAre(victory));
    for (Json& value : victory) {
        // D2D takes every value as text, so 1 becomes "1". A string stays as it is, because dump
        // would wrap it in a second pair of quotes.
        value = value.is_string() ? value : Json(value.dump());
    }
    EXPECT_THAT(Events("D2D", "LevelVictory"), ElementsAre(victory));
    EXPECT_THAT(Events("Engine", "level_complete"), ElementsAre(Json{{"level_index", 1}}));

    const Json noBoosters{{"Paw", 0}, {"Bomb", 0}, {"Purrlark", 0}};
    Json result;
    // This channel nests the report under the level number and then the outcome. The remaining
    // steps are 0, as the only move was used.
    result["1"]["Victory"] = {{"Continuation counter", 0},
                              {"Score count", score},
                              {"Star count", stars},
                              {"Steps/Seconds remains", 0},
                              {"GoldFish count", 0},
                              {"Bonuses count", noBoosters},
                              {"Bonuses used count", noBoosters},
                              {"Current SuperCat", "Frank"},
                              {"SuperCat used count", 0},
                              {"Defeats on this level", 0},
                              {"Time of playing this level", "<30 sec"}};
    EXPECT_THAT(Events("AppMetrica", ResultEvent), ElementsAre(result));
    EXPECT_THAT(Events("AppMetrica", "Number of Defeats Before The Victory"), ElementsAre(Json{{"0", "1"}}));
}

TEST_F(PlayedLevelTest, ANarrowDefeatIsReportedWithWhatWasLeft) {
    settings.DefaultNumSteps = 1;
    // The spare move brings no fish, so both portions are still owed when the moves run out.
    settings.orderPairs = {{SimpleMarkType::Fish, 2}};
    Open("");
    Run(SpareMove);
    Run("click GiveUp\nclick LoseLifeOk\nclick DefeatHome\nuntil scene MainMap");

    EXPECT_THAT(EventNames("Backend"), AllOf(Contains("LevelDefeat"), Contains("AlmostDoneDefeatType2"),
                                             Not(Contains("AlmostDoneDefeatType1"))));
    const std::vector<Json> results = Events("AppMetrica", ResultEvent);
    // The first report is made when the moves end, while the player may still go on, and the
    // second when the level is given up.
    ASSERT_THAT(results, SizeIs(2));
    EXPECT_TRUE(results[0].at("1").contains("Steps/seconds end"));
    // The count is the whole order of 2, sent as text.
    EXPECT_EQ(results[1].at("1").at("Defeat").at("Order Food Left Count (FUU-2)"), "2");
}

TEST_F(PlayedLevelTest, WithTheSwitchesOffItLeavesNoEvent) {
    // What the start itself reports has to be written before the switches go off and the folder is
    // cleared. Otherwise it could appear later and be taken for an event of the level.
    game().UntilScene("MainLoading");
    FirebaseSystem::instance->SendEvents();
    DebugSettings& switches = DebugControlled::settings;
    switches.enableLogEvents = switches.enableD2DEvents = switches.enableAppMetricaEvents = false;
    std::filesystem::remove_all(options.dataDir / "Analytics");
    Win();
    Leave();

    // The engine channel is checked as well, though none of the three switches bears its name.
    for (const char* channel : {"Backend", "D2D", "Engine", "AppMetrica"}) {
        EXPECT_THAT(EventNames(channel), IsEmpty()) << channel;
    }
}

} // namespace
} // namespace purrlark
