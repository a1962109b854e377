/*
 * Plays the tutorials, the tutor cat's messages and the tour of the cats in the whole running
 * game. Scripts passed to Run press buttons and wait for states, while direct calls raise events
 * or swap in sequences made for one test. Lessons start only if they are not recorded as shown in
 * the preferences, so helpers delete that record before a lesson is started again. Steps are told
 * apart by their address inside the tutorial settings, which holds only while the sequences are
 * not replaced.
 */
#include <set>

#include "board/level/Level.h"
#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "data/localization/LocalizedText.h"
#include "data/types/BonusType.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/StepManager.h"
#include "lab/LevelControl.h"
#include "lab/Pupil.h"
#include "lab/ScreenReader.h"
#include "services/economy/CoinsManager.h"
#include "support/GameTest.h"
#include "support/RecordedEvents.h"

namespace purrlark {
namespace {

/// The shipped lessons, on the shipped levels.
class TutorialTest : public GameTest {
protected:
    // Done in the constructor because the options must be set before the first Run or game()
    // starts the game.
    TutorialTest() { options.content.clear(); }

    static InteractiveTutorialSystem& tutorial() { return *InteractiveTutorialSystem::instance; }

    // Returns in two cases: a step is on show and the screen has settled, or the lesson is over.
    // Callers therefore have to ask isTutorialNow or look at the step before going on.
    void AwaitStep() {
        game().Until([] { return (tutorial().ShownStep() != nullptr && IsSettled()) || !tutorial().isTutorialNow(); },
                     "a step");
    }

    void StartLesson(int level) {
        // Without this a lesson already seen in the same test would not start, and the wait below
        // would have nothing to wait for.
        Preferences::DeleteKey("ShownInteractiveTutorials");
        OpenLevel(game(), level, Lesson::Run);
        game().Until([] { return tutorial().isTutorialNow(); }, "the lesson");
    }

    /// Puts these in place of the shipped sequences, on the map.
    void Use(std::vector<InteractiveTutorialSequence> sequences) {
        Run("progress 4\nuntil scene MainMap\nwait 1");
        Preferences::DeleteKey("ShownInteractiveTutorials");
        // Frees the shipped steps, so pointers to steps taken before this call must not be used
        // after it.
        tutorial().settings.sequences = std::move(sequences);
        // The start events are still wired for the old sequences; without this the new ones would
        // never be started.
        tutorial().ResubcsribeTutorialStarts();
    }

    static void Raise(GlobalEventType event) { InteractiveTutorialSystem::GlobalEvents.Raise(event); }
};

// Runs once for each level listed at the instantiation. The parameter is the level, and Index() is
// the lesson which that level names.
class LessonTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    // Gets the game as far as the map, so that the tutorial system exists when a test body first
    // asks for its settings.
    void SetUp() override { Run("progress 4\nuntil scene MainMap"); }
    static int Index() { return Configurations::GetLevelSettings(GetParam()).interactiveTutorialIndex; }
};

// A sequence also ends, and counts as shown, when the board lacks a step's move: so count the steps.
TEST_P(LessonTest, ShowsEveryStepOnAnySeedThoughMinimisedAtEach) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Random::Seed(seed);
        // Following a lesson can spend a booster, so the stock is topped up before each of the
        // four seeds.
        BonusManager::Add(BonusType::All, 1);
        StartLesson(GetParam());
        // A set, because a step may come up again before it is done and must count once.
        std::set<const InteractiveTutorialSequenceStep*> answered;
        int touches = 0;
        for (AwaitStep(); tutorial().isTutorialNow(); AwaitStep()) {
            // Stops a lesson whose step keeps coming back after each answer, which would otherwise
            // loop for ever.
            ASSERT_LT(++touches, 30) << "doing what is asked leads nowhere";
            // Kept before the game is minimised and the step answered, since afterwards another
            // one may be on show.
            const auto* step = tutorial().ShownStep();
            // Coming back from the background leaves the pause menu open, so it is closed with
            // Resume before the step is followed.
            Run("minimise\nwait 0.1\nrestore\nclick Resume\nwait 0.5");
            ASSERT_TRUE(FollowOnce(game()));
            answered.insert(step);
        }
        EXPECT_EQ(answered.size(), tutorial().settings.sequences.at(Index()).sequenceSteps.size());
        // Asked for as well as the count: all steps done and the lesson recorded, so that it will
        // not be offered again.
        EXPECT_TRUE(InteractiveTutorialSystem::WasShown(Index()));
        Run("until settled\nuntil no panels\ncontains /buttons \"Pause\"");
    }
}

TEST_P(LessonTest, LeavingAtAnyStepFreesTheMapAndOffersItAgain) {
    // A reference, not a copy, as the loop below compares addresses with the step on show.
    const auto& steps = tutorial().settings.sequences.at(Index()).sequenceSteps;
    for (const auto& step : steps) {
        StartLesson(GetParam());
        // Answers the steps before this one, so each turn leaves the lesson one step further in.
        for (AwaitStep(); tutorial().ShownStep() != &step; AwaitStep()) {
            ASSERT_TRUE(FollowOnce(game()));
        }
        // Only the map's own lessons are to be out of the way.
        for (int other = 0; other < std::ssize(tutorial().settings.sequences); ++other) {
            // The lesson under test must stay unrecorded, since the final check is that leaving it
            // halfway did not count as having seen it.
            if (other != Index()) {
                InteractiveTutorialSystem::RecordAsShown(other);
            }
        }
        // Goes straight to the map instead of through the pause menu, so the lesson gets no
        // ordinary end and has to let go of the screen by itself.
        Scenes::Load("MapLoading");
        Run("until scene MainMap\nexpect /tutorial null\nfollow\nuntil button MapShop");
        EXPECT_FALSE(InteractiveTutorialSystem::WasShown(Index()));
    }
}

// Only levels that name a lesson belong here: an index of -1 would make at() throw.
INSTANTIATE_TEST_SUITE_P(Level, LessonTest,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 19, 21, 24, 27, 33, 39, 45,
                                         52, 62, 70, 80, 92),
                         testing::PrintToStringParamName());

TEST_F(TutorialTest, ThePauseMenuIsUsableOverABoardStep) {
    // The back button must open the menu over a step, without its shop. The lesson is left after
    // one answer, so level 4 offers it a second time. That time it is followed to the end, and the
    // third start must show nothing.
    Run(R"(newcomer 4
           lesson 4
           wait 2
           back
           until button Resume
           lacks /buttons "PauseShop"
           click Resume
           follow 1
           until no panels
           wait 3
           back
           click Quit
           click LoseLifeOk
           until scene MainMap
           lesson 4
           until state /tutorial "square"
           follow
           lesson 4
           wait 2
           expect /tutorial null)");
}

TEST_F(TutorialTest, BoostersAreGivenOnceAndNotTaughtToAPlayerWithoutAny) {
    // With the gift marked as given and no paws in stock, there is nothing to teach with, so no
    // lesson comes.
    Run("set PawGiven 1\nlesson 5\nwait 2\nexpect /tutorial null\nexpect /stock/paws 0");
    // The first start gives 3 bombs. The second must give none: following the lesson uses one and
    // leaves 2, where a repeated gift would leave 5.
    Run("lesson 9\nwait 2\nexpect /stock/bombs 3\nlesson 9\nfollow\nexpect /stock/bombs 2");
}

TEST_F(TutorialTest, TheLastCoffeeIsPointedOutWhenMovesRunShort) {
    // At the start of the level there are moves enough, so the hint has to stay away until they
    // are cut.
    Run("newcomer 17\nlevel 17\nuntil settled\nwait 1\nexpect /tutorial null");
    StepManager::SetSteps(5);
    // The hint hangs on the check of the board, so the check is started by hand instead of playing
    // moves down to 5.
    Level::level->StartCheckingIfIsPlayable();
    Run("until state /tutorial \"last_coffee\"\nfollow\nexpect /tutorial null");
}

TEST_F(TutorialTest, AnEventRepeatedDuringADelaySkipsNoStep) {
    // The middle step appears only after a second and waits for another event, so a Match during
    // that second belongs to no step.
    Use({{.name = "test",
          .startEvent = GlobalEventType::BombCollected,
          .sequenceSteps = {{.stepCompletitionEvent = GlobalEventType::Match},
                            {.stepCompletitionEvent = GlobalEventType::BoosterChoosen, .delayBeforeStart = 1},
                            {.stepCompletitionEvent = GlobalEventType::Match}}}});
    Raise(GlobalEventType::BombCollected);
    game().Tick(2);
    Raise(GlobalEventType::Match);
    // The first Match ends step 0 and this one falls into the delay of step 1. Were it counted,
    // step 1 would be skipped; the wait of 2 seconds outlasts the delay, so the step on show
    // tells.
    Raise(GlobalEventType::Match);
    game().Wait(2);
    EXPECT_EQ(tutorial().ShownStep(), &tutorial().settings.sequences[0].sequenceSteps[1]);
}

TEST_F(TutorialTest, TwoStartsRunOneSequenceWhoseDelayedStepDiesWithIt) {
    // Blocks the whole screen and appears after a second, so a step that outlived its sequence
    // would be noticed by the buttons it takes away.
    const InteractiveTutorialSequenceStep blocking{.stepCompletitionEvent = GlobalEventType::Match,
                                                   .TutorialUiBlockType = TutorialUIBlockType::WholeScreen,
                                                   .delayBeforeStart = 1};
    Use({{.name = "first", .startEvent = GlobalEventType::BombCollected, .sequenceSteps = {blocking}},
         {.name = "second", .startEvent = GlobalEventType::PreComboWithCake, .sequenceSteps = {blocking}}});
    Raise(GlobalEventType::BombCollected);
    Raise(GlobalEventType::PreComboWithCake);
    // Half a second is still inside the delay, yet no button can be pressed: the block holds from
    // the start of the step, not from its appearance.
    Run("wait 0.5\nexpect /tutorial \"first\"\nexpect /buttons []");
    tutorial().FinishTutorial();
    // The sequence was finished before its step appeared. Two seconds go past the moment it was
    // due, and the map must still be free.
    Run("wait 2\ncontains /buttons \"MapShop\"");
    // Only index 0 is recorded; had the second start been run or queued, index 1 would be here as
    // well.
    EXPECT_EQ(Preferences::GetString("ShownInteractiveTutorials"), ",[0]");
}

TEST_F(TutorialTest, TheWindowLiesAsItsTargetDoesAndASquareOneIsTiled) {
    // Both steps frame the same button and differ only in shape, so any change in the window
    // between them comes from the shape.
    const auto framing = [](InvertMaskType shape) {
        return InteractiveTutorialSequenceStep{.maskElementId = "superCatButton",
                                               .stepCompletitionEvent = GlobalEventType::Match,
                                               .invertMaskType = shape,
                                               .scaleBias = 20};
    };
    Use({{.name = "framing",
          .startEvent = GlobalEventType::BombCollected,
          .sequenceSteps = {framing(InvertMaskType::Square), framing(InvertMaskType::Round)}}});
    const auto elements = Object::Root().GetAllInChildren<InteractiveTutorialElement>();
    Object& target = (*std::ranges::find(elements, "superCatButton", &InteractiveTutorialElement::id))->object();
    // A turn and a scale unlike the defaults, so that a window which copied only size and place
    // would not pass.
    target.SetRotation(30);
    target.SetScale(1.25f);
    const UiRect& window = *tutorial().invertMaskWindow;

    for (const Image::Type drawn : {Image::Type::Tiled, Image::Type::Simple}) {
        // The first turn starts the sequence with its square step, and the second raises the event
        // that ends it and brings the round one.
        Raise(drawn == Image::Type::Tiled ? GlobalEventType::BombCollected : GlobalEventType::Match);
        game().Tick(3);
        EXPECT_EQ(tutorial().invertMaskWindowImage->type, drawn);
        EXPECT_NEAR(window.object().Rotation(), 30, 0.01f);
        // The bias is added before scaling, so the margin grows with the target: a side of 100
        // gives (100 + 20) * 1.25 = 150.
        EXPECT_LT(Distance(window.Size(), (UiRect::Of(target).Size() + Vec2{20, 20}) * target.Scale()), 0.01f);
        // Compares with the middle of the target's area taken to the world, since the object's own
        // position is its pivot, which need not be the middle.
        EXPECT_LT(Distance(window.object().Position(), target.ToWorld().Point(UiRect::Of(target).Area().Centre())),
                  0.001f);
    }
}

TEST_F(TutorialTest, ADoubleTapOnGotItStaysOffTheBoard) {
    Run("progress 4\nuntil scene MainMap");
    // Pairs each button with what brings it up: the lesson's bubble over the board, and the
    // tutor's panel opened over a level.
    const std::pair<std::string, std::function<void()>> buttons[] = {
        {"TutorialOk", [this] { StartLesson(2), Run("until settled\nfollow 2"); }},
        {"TutorOk",
         [this] {
             Run("level 3\nuntil settled");
             TutorCatSystem::instance->ShowTutorialByIndex(2, {});
         }},
    };
    for (const auto& [button, open] : buttons) {
        // At a human pace: its second half lands on the board once the bubble or the panel has gone.
        for (const double gap : {0.09, 0.2}) {
            SCOPED_TRACE(fmt::format("{}, {} s apart", button, gap));
            open();
            Run(fmt::format("until button {}\nuntil settled", button));
            // Worked out before the first touch, because the button is gone by the second, which
            // must land on the same spot.
            const Vec2 point = Driver::ToScreen(CentreOf(*PressableButton(button)));
            game().Touch(point);
            game().Wait(gap);
            game().Touch(point);
            Run("wait 0.5\nexpect /tutorial null\nexpect /panels []");
            // Had the second tap reached the board, it would have been taken as the start of play
            // by tapping.
            EXPECT_FALSE(Level::level->swipeControl->isTapPlayMode());
        }
    }
}

// The lesson's bubble and the tutor's panel outlive the map that a change of language reloads.
TEST_F(TutorialTest, AButtonSeenBeforeAChangeOfLanguageFollowsIt) {
    Run("progress 4\nuntil scene MainMap");
    StartLesson(2);
    // The bubble and then the panel are opened once in English, so that both already hold the old
    // text when the language changes.
    Run("until settled\nfollow 2\nuntil button TutorialOk\ncontains /texts \"Got it!\"\npress TutorialOk");
    Scenes::Load("MapLoading");
    Run("until scene MainMap\nwait 1");
    TutorCatSystem::instance->ShowTutorialByIndex(2, {});
    Run("until button TutorOk\ncontains /texts \"Got it!\"\npress TutorOk\nuntil no panels");

    Run("click Settings\npress Language\npress Russian\nuntil scene MainMap\nwait 1");
    TutorCatSystem::instance->ShowTutorialByIndex(2, {});
    Run("until button TutorOk\ncontains /texts \"Понятно!\"\npress TutorOk\nuntil no panels");
    // Another level than before, as its lesson is reached in one step; the old text must be gone
    // and not merely joined by the new.
    StartLesson(3);
    Run("until settled\nfollow 1\nuntil button TutorialOk\ncontains /texts \"Понятно!\"\nlacks /texts \"Got it!\"");
}

TEST_F(TutorialTest, AGiftOutlastsQuittingAndIsGivenOnce) {
    Run("newcomer 20\nuntil panel TutorCatPanel");
    // Noted while the panel is still open, so before the gift is paid out.
    const int before = CoinsManager::CoinsCount();
    // Quits with the gift on show but not taken, so the next run must offer it again. The second
    // Quit comes after it was taken, and then the panel must stay away. A gift paid twice would
    // end at 60 more, not 30.
    Quit();
    Run("until panel TutorCatPanel\nclick TutorOk\nwait 1");
    Quit();
    Run("until scene MainMap\nwait 1\nlacks /panels \"TutorCatPanel\"");
    EXPECT_EQ(CoinsManager::CoinsCount(), before + 30);
}

TEST_F(TutorialTest, AWaitingPrizeInterruptsNeitherAGiftNorTheTourThatFollows) {
    // The prize is ready before the tutor's panel comes up. The waits of a second give it time to
    // push in, so that its absence means something: beside the gift, on the way to the tour, and
    // once the tour runs.
    Run(R"(newcomer 3
           set BigPrizeReadyToGive 1
           until panel TutorCatPanel
           wait 1
           expect /panels ["TutorCatPanel"]
           follow 2
           wait 1
           lacks /panels "DailyTasksPanel"
           follow 1
           wait 1
           expect /panels []
           expect /tutorial "frank_catalogue")");
}

TEST_F(TutorialTest, OnlyATipClosedUnreadIsReported) {
    Run("progress 8\nlevel 8\nuntil settled");
    // The tip closed after half a second is reported. The one read for 3 seconds adds nothing, so
    // the count is 1 both times.
    for (const double seconds : {0.5, 3.0}) {
        Run(fmt::format("click Pause\nclick PauseTips\nclick Prompt_7\nwait {}\nclick PromptOk\nwait 1", seconds));
        EXPECT_EQ(Events("D2D", "FastTutorialSkip").size(), 1u);
    }
}

TEST_F(TutorialTest, EveryCatIsSoldOrGiven) {
    Run("veteran\nuntil scene MainMap");
    for (const SuperCatType cat : EnumValues<SuperCatType>()) {
        // Only messages tied to a level count as a gift, since levelIndex has to be above 0; a
        // reward on another message would not excuse a cat that is not for sale.
        const bool isGiven = std::ranges::any_of(
            TutorCatSystem::instance->settings.elements,
            [cat](const auto& message) { return message.levelIndex > 0 && message.reward.superCatType == cat; });
        EXPECT_TRUE(isGiven || SuperCatSystem::instance->CatIsBuyable(cat)) << EnumName(cat);
    }
}

// The parameter is the language index put into the preferences before the map loads.
class TutorialTextTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialTextTest, EveryPageAndLineFits) {
    Run(fmt::format("veteran\nset ChoosenLanguageIndex {}\nuntil scene MainMap", GetParam()));
    for (int index = 0; index < std::ssize(TutorCatSystem::instance->settings.elements); ++index) {
        TutorCatSystem::instance->ShowTutorialByIndex(index, {});
        // Checks the first page before the loop and one more after each press, so the last page,
        // which has no TutorNext, is checked too.
        for (Run("expect /clipped []"); PressableButton("TutorNext") != nullptr; Run("expect /clipped []")) {
            game().Press("TutorNext");
        }
    }
    // No lesson is running, so the text object is switched on by hand; the lines are then put into
    // it one after another without playing the lessons.
    tutorial().tutorialTextObject->SetActive(true);
    for (const auto& sequence : tutorial().settings.sequences) {
        for (const auto& step : sequence.sequenceSteps) {
            tutorial().tutorialText->SetKey(step.textLocId);
            Run("expect /clipped []");
        }
    }
}

// A further language is covered only once its index is added here.
INSTANTIATE_TEST_SUITE_P(Language, TutorialTextTest, testing::Values(0, 1));

// The parameter is how many touches of the tour are made before the game is quit.
class CatalogueTourTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(CatalogueTourTest, QuittingAfterAnyTouchLeavesFrankOwnedAndTheGamePlayable) {
    Run(fmt::format("newcomer 3\nuntil panel TutorCatPanel\nfollow {}\nwait 0.5", GetParam()));
    Quit();
    // The first follow does whatever the restarted game still asks for, and the second, after a
    // wait, whatever comes up once that is done. After that no lesson may be left running.
    Run("until scene MainMap\nfollow\nwait 4\nfollow");
    EXPECT_TRUE(SuperCatSystem::instance->CatIsUnlocked(SuperCatType::Frank));
    EXPECT_FALSE(PressableButtons().empty());
    EXPECT_FALSE(tutorial().isTutorialNow());
}

// Range leaves out its end, so the tour is broken off after 1 to 6 touches.
INSTANTIATE_TEST_SUITE_P(Touches, CatalogueTourTest, testing::Range(1, 7));

} // namespace
} // namespace purrlark
