/*
 * Plays the map scene through scripted commands and checks what the player would see there: level
 * buttons, travel between cities, zoom, panels and what a restart keeps. A test first puts a save
 * in place, by OpenMapAt or by PrepareSave and a later wait for the map, then acts through Run or
 * the game's own classes and reads the result from the live scene. Overrides such as
 * options.content, and preferences read at the start, have to be set before the map opens. Where a
 * test calls Quit and opens the map again, only stored data carries over.
 */
#include <gmock/gmock.h>

#include "data/debug/DebugControlled.h"
#include "data/localization/LocalizationManager.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchMap.h"
#include "engine/ui/TouchTarget.h"
#include "engine/ui/UiRect.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "features/unlocks/FeatureManager.h"
#include "interface/effects/ParticleClicker.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/MainMenu.h"
#include "interface/map/MapLevel.h"
#include "interface/map/MapReferences.h"
#include "interface/map/PinchZoom.h"
#include "interface/story/SceneLoadManager.h"
#include "lab/ScreenReader.h"
#include "services/economy/LifeController.h"
#include "support/MapTest.h"

namespace purrlark {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

// The helpers read the scene as it is at the moment of the call, so they need an open map, and
// their references should be fetched again after a Quit or a journey.
class MapScreen : public MapTest {
protected:
    // The lookup gives null for a level that is not on the map, and the result is dereferenced
    // here unchecked, so the index must belong to a level that is there now.
    static MapLevel& Level(int index) { return *Ref<MapLevel>(LevelObjects::GetMapLevel(index)); }
    static Object& Part(int index, std::string_view name) { return *Level(index).object().FindChild(name); }
    static std::string Icon(int index) { return Part(index, "SpriteLevel").Get<Image>()->sprite.Name(); }
    static float Zoom() { return MapReferences::instance->MapScalerTransform->Scale().x; }
    static City CurrentCity() { return CitySelecter::instance->CurrentCity(); }

    // A star counts when its Image is enabled; whether its object is active plays no part. The
    // result runs from 0 to 3 and does not tell which stars are lit.
    static int StarsShown(int index) {
        return static_cast<int>(std::ranges::count_if(std::array{"Star1", "Star2", "Star3"}, [index](auto star) {
            return Part(index, star).template Get<Image>()->IsEnabled();
        }));
    }

    // Cutting the map's area by the view leaves the whole view only if the map covers it. A gap at
    // one edge makes the cut smaller than WorldSize, and the tolerance absorbs float rounding.
    static bool MapFillsScreen() {
        const Rect shown = MapReferences::instance->mapRectTransform->WorldArea().Intersection(Camera::WorldBounds);
        return Distance(shown.Size(), Camera::WorldSize) < 0.001f;
    }

    // The loading scene is awaited first, because the old map is still there right after the
    // request and could be taken for the new one.
    void TravelTo(City city) {
        MainMenu::LoadCity(city);
        Run("until scene MapLoading");
        AwaitMap();
    }
};

TEST_F(MapScreen, ButtonsShowTheProgressAndTheNewestIsInTheMiddle) {
    OpenMapAt(20);
    EXPECT_EQ(StarsShown(18), 1);
    EXPECT_EQ(StarsShown(19), 2);
    EXPECT_EQ(StarsShown(20), 0);
    EXPECT_THAT(Icon(19), EndsWith("_completed"));
    EXPECT_THAT(Icon(20), EndsWith("_open"));
    EXPECT_THAT(Icon(21), EndsWith("_locked"));
    EXPECT_THAT(PressableButtons(), AllOf(Contains("Level_20"), Not(Contains("Level_21"))));
    // The tutorial finds the newest level by this id, so exactly the button of level 20 may carry
    // it and its neighbour has none.
    EXPECT_EQ(Level(20).interactiveTutorialElement->id, "lastOpenedLevelButton");
    EXPECT_EQ(Level(19).interactiveTutorialElement->id, "");
    // A distance below a sixth of the view's height, up or down, keeps the button in the middle
    // third of the screen.
    EXPECT_LT(std::abs(Level(20).object().Position().y), Camera::WorldSize.y / 6);
    EXPECT_TRUE(Part(20, "Marker").IsActive());
}

// The map slides a little from the middle where a button at the screen's edges would lie over the newest level or
// the four after it, also for a button that shows later, until the player moves it.
TEST_F(MapScreen, TheButtonsAtTheEdgesLeaveTheNextLevelsInSight) {
    // Returns the levels from the newest to the fourth after it that a finger could miss. Each
    // button is probed at its centre and at four points 20 % in from its sides; one covered point
    // is enough to list it, and the break keeps it from being listed twice.
    const auto hiddenLevels = [](int newest) {
        const TouchMap touches;
        std::vector<int> hidden;
        for (int index = newest; index <= newest + 4; ++index) {
            const Rect area = UiRect::Of(Level(index).object()).WorldArea();
            for (const Vec2 share :
                 {Vec2{0.5f, 0.5f}, Vec2{0.2f, 0.2f}, Vec2{0.8f, 0.2f}, Vec2{0.2f, 0.8f}, Vec2{0.8f, 0.8f}}) {
                const TouchTarget* target = touches.At(area.min + share * area.Size());
                // A target outside the map's scroll view is something lying over the map. No
                // target at all also counts as hidden, since a touch there would reach nothing.
                if (target == nullptr ||
                    target->object().GetInParents<ScrollView>() != MapReferences::instance->mapScroll.Get()) {
                    hidden.push_back(index);
                    break;
                }
            }
        }
        return hidden;
    };
    for (const int newest : {20, 45, 100}) {
        SCOPED_TRACE(fmt::format("at {}", newest));
        OpenMapAt(newest);
        EXPECT_THAT(hiddenLevels(newest), IsEmpty());
        Quit();
    }

    // The second part hides both edge buttons and shows them again, with a wait after each step,
    // so that the map has time to slide in answer to the change.
    OpenMapAt(45);
    Object* offer = Object::Find("Offer");
    Object* bonusCity = Object::Find("BonusCity");
    ASSERT_TRUE(offer != nullptr && bonusCity != nullptr);
    offer->SetActive(false);
    bonusCity->SetActive(false);
    Run("wait 1");
    offer->SetActive(true);
    bonusCity->SetActive(true);
    Run("wait 1");
    EXPECT_THAT(hiddenLevels(45), IsEmpty());

    // From here on the player has moved the map. The two seconds let the scrolling come to rest
    // before the position is taken, as it is compared exactly below.
    Run("drag 540 1200 540 1100\nwait 2");
    const Vec2 moved = MapReferences::instance->map->Position();
    // A change at the edges no longer moves the map once it has been dragged.
    bonusCity->SetActive(false);
    Run("wait 1");
    EXPECT_EQ(MapReferences::instance->map->Position(), moved);
}

// Where the road turns back above the newest level, as it does after 33 and 48, the marker leans out of the way.
TEST_F(MapScreen, TheMarkerHidesNoOtherButtonsNumber) {
    for (const int newest : {33, 45, 48}) {
        SCOPED_TRACE(fmt::format("at {}", newest));
        OpenMapAt(newest);
        const Object& marker = Part(newest, "Marker");
        // In the marker's pixels, also at the top of its bob.
        Rect drawn = marker.Get<SpriteRenderer>()->sprite.Bounds();
        drawn.max.y += 26;
        for (const MapLevel* level : Object::Root().GetAllInChildren<MapLevel>()) {
            // The marker belongs to the newest level's own button, so that number is left out of
            // the check.
            if (level->levelIndex == newest) {
                continue;
            }
            // Anywhere on the number, on a grid finer than its digits.
            const Rect number = UiRect::Of(*level->object().FindChild("LevelIndexText")).WorldArea();
            int covered = 0;
            // Nine steps each way give 81 points, from 0/8 to 8/8, so the edges of the number are
            // included. The float divisor matters: x / 8 in integers would be 0 for each x below
            // 8.
            for (int x = 0; x <= 8; ++x) {
                for (int y = 0; y <= 8; ++y) {
                    const Vec2 point = number.min + Vec2{x / 8.0f, y / 8.0f} * number.Size();
                    // The point is taken into the marker's own space, so its lean and scale are
                    // accounted for and the plain rectangle of the sprite can be used. A hit adds
                    // one.
                    covered += drawn.Contains(marker.ToWorld().InversePoint(point));
                }
            }
            EXPECT_EQ(covered, 0) << level->levelIndex;
        }
        Quit();
    }
}

TEST_F(MapScreen, AButtonTakesItsModeAndMechanicsFromTheLevelFile) {
    OpenMapAt(20);
    // The level files from 15 on are expected to follow the order of the enum: the mode with index
    // 2 belongs to level 17, whose boss icon is checked below. Reordering either breaks this test.
    for (int mode = ToIndex(LevelModeType::Classic); mode <= ToIndex(LevelModeType::Waffles); ++mode) {
        EXPECT_EQ(ToIndex(Level(15 + mode).mode), mode);
    }
    EXPECT_EQ(Icon(17), "map/level_boss_completed");
    EXPECT_EQ(Level(7).usingMechanics, LevelMechanicType::Ice);
}

TEST_F(MapScreen, ACloudIsDissolvedByATapOnTheMapButNotThroughAPanel) {
    OpenMapAt(20);
    auto& clouds = *Object::FindComponent<ParticleClicker>();
    clouds.minSqrMagnitude = 1000;
    int taps = 0;
    clouds.onClick.Add(&clouds, [&taps] { ++taps; });
    // The click that closes the panel lands above the map, and neither it nor the press that
    // opened the panel may reach the clouds.
    Run("press Settings\nclick CloseSettingsPanel\nwait 1");
    EXPECT_EQ(taps, 0);
    // The same listener does count a tap on the bare map, which shows that the zero above is not
    // due to a listener that never fires.
    Run("touch 20 1200");
    EXPECT_EQ(taps, 1);
}

TEST_F(MapScreen, UnloadingAnAddedSceneLeavesTheMap) {
    OpenMapAt(20);
    MainMenu::LoadSceneAdditive("Comics");
    // The comics must really be up before they are unloaded; otherwise the wait for Level_20 could
    // be met by the map underneath before anything was tested.
    Run("until button ComicsScreen");
    SceneLoadManager::UnloadScene("Comics");
    Run("until button Level_20");
}

TEST_F(MapScreen, TheCitiesFormOneRoadOfLevels) {
    // With the last main level reached the regular cities are open, so the loop can travel to them
    // as well as to the bonus city.
    OpenMapAt(ProgressFile::MainLevelCount);
    for (const City city : EnumValues<City>()) {
        TravelTo(city);
        // Regular cities hold 30 levels each, so the city with index 1 starts at 1 * 30 + 1 = 31.
        // The bonus city has a range of its own.
        const int first = city == City::BonusCity ? ProgressFile::FirstBonusLevel : ToIndex(city) * 30 + 1;
        // Fatal on purpose, since the loop below dereferences each of the 30 levels.
        ASSERT_EQ(Object::Root().GetAllInChildren<MapLevel>().size(), 30u) << EnumName(city);
        for (int index = first; index < first + 30; ++index) {
            const MapLevel& level = Level(index);
            EXPECT_EQ(level.isFinal, index == first + 29) << index;
            EXPECT_EQ(level.IsBonusCityLevel, index > 1000) << index;
            // The last level of a city leads on to the first of the next, as 30 does to 31. Only
            // 270 and 1030, the ends of the main road and of the bonus city, lead nowhere.
            EXPECT_EQ(level.nextLevels, index == 270 || index == 1030 ? std::vector<int>() : std::vector{index + 1});
        }
        EXPECT_TRUE(MapFillsScreen()) << EnumName(city);
    }
}

// One index below the range of cities and one above it are stored, and both have to end in a
// usable map with a notice to the player.
TEST_F(MapScreen, AStoredCityThatIsNoneIsMendedAndTold) {
    for (const int index : {-5, 99}) {
        SCOPED_TRACE(index);
        PrepareSave(45);
        // The game is closed before its preferences are edited on disk, so the edited value is the
        // one the next start reads.
        Quit();
        const std::filesystem::path file = dataFolder.Path() / "Preferences.json";
        Json preferences = ParseJson(ReadFile(file), file.string());
        preferences["CityIndex"] = index;
        WriteFileAtomically(file, preferences.dump());
        AwaitMap();
        // Level 45 lies in London, so Village here comes from the mending and not from the
        // player's progress.
        EXPECT_EQ(CurrentCity(), City::Village);
        Run(fmt::format("wait 1\ncontains /texts \"{}\"", Localize("notice.mended")));
        Quit();
    }
}

TEST_F(MapScreen, PlayStartsOnlyTheLevelClickedLast) {
    OpenMapAt(20);
    // Level 19 is chosen first and its panel closed again. Neither the level to play nor the list
    // of levels that follow may keep a trace of it.
    Run("press Level_19\nclick ClosePreLevelPanel\nclick Level_20\nclick Play\nuntil scene LevelLoading");
    EXPECT_EQ(SerializeManager::levelIndex(), 20);
    EXPECT_THAT(SerializeManager::NextLevelIndexes, ElementsAre(21));
}

TEST_F(MapScreen, WithoutLivesPlayOffersMoreAndStays) {
    OpenMapAt(20);
    while (LifeController::LifesCount() > 0) {
        LifeController::Decrement(true);
    }
    Run("press Level_20\nclick Play\nwait 1\nexpect /scene \"MainMap\"");
    // The proposal stands alone, so the panel of the level has gone. When a booster is missing,
    // the same proposal opens above that panel instead.
    EXPECT_THAT(OpenPanels(), ElementsAre("BuyProposalPanel"));
}

TEST_F(MapScreen, ALevelFileThatIsRefusedIsExplainedOnTheMapAndCostsNothing) {
    const TemporaryFolder laidOver;
    // The folder holds a single level file, and the rest of the content is still found, so
    // options.content is laid over the normal content and does not replace it. It has to be set
    // before the game opens.
    options.content = laidOver.Path();
    Json boardThatJams = ParseJson(ReadFile(Content::Root() / "levels/Level_20.json"), "Level_20");
    boardThatJams["portalRightIndexes"] = {1001};
    std::vector<std::string> warnings;
    // The listener keeps references to locals of this test, so it has to be taken off again before
    // they go out of scope.
    Log::SetListener([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Warning && line.find("Level_20") != std::string_view::npos) {
            warnings.emplace_back(line);
        }
    });
    // The first file has text where a number belongs. The second is a whole level with one list
    // changed so that its board jams. Both must be refused in the same way.
    for (const std::string& damaged : {std::string(R"({"DefaultNumSteps": "many"})"), DumpJson(boardThatJams)}) {
        WriteFileAtomically(laidOver.Path() / "levels/Level_20.json", damaged);
        // The count is per damaged file, so the lines from the previous round have to go before
        // the map reads the new one.
        warnings.clear();
        OpenMapAt(20);
        const int lives = LifeController::LifesCount();

        // Nothing is clicked between the two scenes: the level scene gives up and returns to the
        // map by itself.
        Run("press Level_20\nclick Play\nuntil scene Level\nuntil scene MainMap");
        AwaitMap();
        // The map, the level and the map again each read the file: one fault is one line.
        EXPECT_THAT(warnings, testing::SizeIs(1)) << damaged;
        EXPECT_THAT(OpenPanels(), ElementsAre("RefusedLevelPanel"));
        EXPECT_THAT(VisibleTexts(), Contains("Level 20 could not be opened: its file is damaged. No life was taken."));
        // The lives were counted after the map had opened, so an equal number means that the
        // attempt took none, and the defeat count shows that it was not booked as a loss either.
        EXPECT_EQ(LifeController::LifesCount(), lives);
        EXPECT_EQ(SerializeManager::GetDefeatsCountForCurrentLevel(), 0);
        Run("click Understood\nwait 1");
        EXPECT_THAT(OpenPanels(), IsEmpty());
        Quit();
    }
    Log::SetListener({});
}

TEST_F(MapScreen, ALevelLaidOverThatNamesAMissingLessonIsPlayedWithoutOne) {
    const TemporaryFolder laidOver;
    options.content = laidOver.Path();
    Json level = ParseJson(ReadFile(Content::Root() / "levels/Level_20.json"), "Level_20");
    level["interactiveTutorialIndex"] = 271;
    WriteFileAtomically(laidOver.Path() / "levels/Level_20.json", DumpJson(level));
    OpenMapAt(20);
    // Reaching a playable board shows that the unknown index did not stop the level; the check
    // below shows that no lesson started in its place.
    Run("press Level_20\nclick Play\nuntil scene Level\nuntil settled\nexpect /level/playable true");
    EXPECT_FALSE(InteractiveTutorialSystem::instance->isTutorialNow());
}

TEST_F(MapScreen, EveryCityOpensOverAFaultyMapFileOfItsOwn) {
    constexpr std::array Damages{"", R"({"width": 2048, "height": 4000, "levels": [{"index": -1}]})",
                                 R"({"width": 2048, "levels": "all"})"};
    const TemporaryFolder laidOver;
    options.content = laidOver.Path();
    for (int city = 0; city < RegularCityCount; ++city) {
        // The twelfth level of each city is the newest, so city 2 opens at 2 * 30 + 12 = 72.
        const int newest = city * 30 + 12;
        // The kinds of damage take turns by city: city 4 gets the one at 4 % 3 = 1. The folder is
        // shared, so files written for earlier cities stay damaged as well.
        WriteFileAtomically(laidOver.Path() / SettingsPath("maps/" + CityFileName(static_cast<City>(city))),
                            Damages.at(city % Damages.size()));
        OpenMapAt(newest);
        EXPECT_EQ(ToIndex(CitySelecter::instance->CurrentCity()), city);
        EXPECT_THAT(PressableButtons(), Contains(fmt::format("Level_{}", newest)));
        Quit();
    }
}

TEST_F(MapScreen, TestLevelsAppearOnlyWhenSwitchedOn) {
    OpenMapAt(35);
    // The switch is still off here, so the list alone must not bring level 5 onto the map. Each
    // change of settings is followed by a journey, which builds the map anew.
    DebugControlled::settings.testLevelIndexes = {5, 50};
    TravelTo(City::Village);
    EXPECT_EQ(LevelObjects::GetMapLevel(5), nullptr);
    DebugControlled::settings.testLevelOn = true;
    TravelTo(City::London);
    // Level 50 lies beyond the newest level, 35, so it is active only because of the switch.
    EXPECT_TRUE(Level(50).isActive);
}

TEST_F(MapScreen, TheBonusCityOpensAtItsFirstLevelAndIsNeverStored) {
    OpenMapAt(35);
    TravelTo(City::BonusCity);
    EXPECT_THAT(PressableButtons(), AllOf(Contains("Level_1001"), Not(Contains("Level_1002"))));
    // The label counts from the start of the city: 1012 is shown as 12.
    EXPECT_EQ(Part(1012, "LevelIndexText").Get<Text>()->text, "12");
    EXPECT_EQ(SerializeManager::GetLastOpenedIndex(), 35);
    EXPECT_EQ(CitySelecter::StoredCity(), City::London);

    // Village is asked for, but the journey out of the bonus city ends in London, the city still
    // held in storage.
    TravelTo(City::Village);
    EXPECT_EQ(CurrentCity(), City::London);
}

TEST_F(MapScreen, ArrowsTravelToOpenCitiesAndHintAtTheRest) {
    const auto nextIsLocked = [] { return Object::Find("NextCity")->FindChild("Lock") != nullptr; };
    OpenMapAt(35);
    EXPECT_TRUE(nextIsLocked());
    Run("press NextCity");
    // Kept across the journey below and read again there, so the hint has to be an object that
    // outlives the change of map.
    const Ref<Object> hint = Object::Find("HintText");
    ASSERT_TRUE(hint);
    // The arrow sits at the edge of the screen. Checking the upper right corner of the hint's box
    // shows that it does not run out on those sides.
    EXPECT_TRUE(Camera::WorldBounds.Contains(UiRect::Of(*hint->Parent()).WorldArea().max));
    Run("wait 3");
    EXPECT_FALSE(hint->IsActive());

    // The first press travels to Village. The second finds no city before it, so the hint shows
    // again and the city stays.
    Run("press PreviousCity\nuntil scene MapLoading\nclick PreviousCity");
    EXPECT_EQ(CurrentCity(), City::Village);
    EXPECT_TRUE(hint->IsActive());
    EXPECT_FALSE(nextIsLocked()) << "London is open";

    Run("press Cities\nwait 0.5");
    // New York has index 2 and begins at level 61, which is out of reach at level 35.
    EXPECT_THAT(PressableButtons(), Not(Contains("CityNewYork")));
    Run("press CityLondon\nuntil scene MapLoading");
    EXPECT_EQ(CurrentCity(), City::London);
}

TEST_F(MapScreen, ZoomOvershootsThenSpringsBackAndNeverShowsAnEdge) {
    OpenMapAt(2);
    const PinchZoom& zoom = *MapReferences::instance->pinchZoom;
    const float buttonScale = Level(2).object().Scale().x;

    game().Wheel({540, 900}, 30);
    // Read directly after the wheel, with no time for the spring: the overshoot stops exactly at
    // maxExtraScale.
    EXPECT_FLOAT_EQ(Zoom(), zoom.maxExtraScale);
    Run("wait 1\ndrag 200 1300 900 400\ndrag 200 1300 900 400");
    EXPECT_NEAR(Zoom(), zoom.maxScale, 0.011f);
    // The buttons shrink against the map as it grows, so they do not grow along with it in full.
    EXPECT_LT(Level(2).object().Scale().x, buttonScale);

    game().Wheel({540, 900}, -30);
    // Also at the far end of the overshoot the map must cover the screen, which is why this is
    // checked before the wait.
    EXPECT_TRUE(MapFillsScreen());
    Run("wait 1\npress ZoomOut\nwait 1");
    EXPECT_NEAR(Zoom(), zoom.minScale, 0.011f);

    Run("press Settings\nwait 0.5");
    // With a panel open the wheel must not reach the map, so the zoom stays at its minimum.
    game().Wheel({540, 900}, 5);
    EXPECT_NEAR(Zoom(), zoom.minScale, 0.011f);
}

TEST_F(MapScreen, TheVisitToTheSuperCatsForcesLevelThreeOnce) {
    // The preference has to be there before the map starts, so the save is prepared without
    // opening it.
    PrepareSave(3);
    Preferences::SetInt("PlayerWasOnSuperCatScene", 1);
    // Level 3 starts without a click. After the restart the same save stays on the map, so the
    // visit was used up.
    Run("until scene LevelLoading");
    EXPECT_EQ(SerializeManager::levelIndex(), 3);
    Quit();
    AwaitMap();
    Run("expect /scene \"MainMap\"");
}

TEST_F(MapScreen, AsksForARatingOncePerListedLevel) {
    OpenMapAt(16);
    EXPECT_THAT(OpenPanels(), Contains("RateGamePanel"));
    // The save is still at level 16, so only a stored mark can keep the question from coming back.
    Quit();
    AwaitMap();
    EXPECT_THAT(OpenPanels(), Not(Contains("RateGamePanel")));
}

TEST_F(MapScreen, ACityCountsAsSeenOnlyOneStepAtATime) {
    OpenMapAt(95);
    const auto seenAfterVisit = [](int seen, City city) {
        Preferences::SetInt("lastSeenCity", seen);
        CitySelecter::instance->SetCurrentCity(city);
        MainMenu::CheckForStartCityTutorial();
        return Preferences::GetInt("lastSeenCity");
    };
    // With -1 stored, the value jumps to the newest level's city, (95 - 1) / 30 = 3, and not to
    // the city visited.
    EXPECT_EQ(seenAfterVisit(-1, City::London), 3);
    // From 1 only the city with index 2 counts. Tokyo is not that one and leaves the value alone,
    // while New York raises it to 2.
    EXPECT_EQ(seenAfterVisit(1, City::Tokyo), 1);
    EXPECT_EQ(seenAfterVisit(1, City::NewYork), 2);
}

TEST_F(MapScreen, BoostersOpenWithTheirLevel) {
    OpenMapAt(9);
    FeauturesSettings& unlocks = FeatureManager::instance->settings;
    unlocks.levelIdPawOpened = 9;
    unlocks.levelIdBombOpened = 10;
    // The scene is loaded again so that the buttons are set up with the changed limits. At level 9
    // a limit of 9 is met and one of 10 is not.
    MainMenu::LoadScene("MainMap");
    Run("wait 1");
    EXPECT_THAT(PressableButtons(), AllOf(Contains("MapPaw"), Not(Contains("MapBomb"))));
}

TEST_F(MapScreen, FinishingACityLeadsToTheNextAndQuittingLosesNothing) {
    std::filesystem::create_directory(dataFolder.Path() / "levels");
    // Level 30 is given the file of level 1. The copy reads options.content, so it must come
    // before the next line points that at the data folder.
    std::filesystem::copy(options.content / "levels/Level_1.json", dataFolder.Path() / "levels/Level_30.json");
    options.content = dataFolder.Path();
    OpenMapAt(30);
    Run("press Level_30\nclick Play\nuntil settled\nbot 60\nclick Next\nclick TravelOn\nuntil scene MapLoading");
    AwaitMap();
    EXPECT_EQ(CurrentCity(), City::London);
    // The bot's result is not fixed, so the stars are noted here and compared after the restart.
    const int stars = SerializeManager::GetStarsCountFromHistory(30);

    Quit();
    AwaitMap();
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_THAT(PressableButtons(), AllOf(Contains("Level_31"), Not(Contains("Level_32"))));
    Run("press PreviousCity\nuntil scene MapLoading");
    AwaitMap();
    EXPECT_EQ(StarsShown(30), stars);
    EXPECT_THAT(Icon(30), EndsWith("_completed"));
}

TEST_F(MapScreen, ThePreLevelPanelCountsTheBonusCityFromOneAndOffersOnlyAMissingBooster) {
    PrepareSave(30);
    // Two paws are owned and no bomb, so only the bomb may appear as a button. The counts are set
    // before the map is awaited.
    Preferences::SetInt("PawBonusCount", 2);
    Preferences::SetInt("BombBonusCount", 0);
    AwaitMap();
    TravelTo(City::BonusCity);
    Run("click Level_1001\nuntil button PreLevelBomb");
    EXPECT_THAT(VisibleTexts(), Contains("Level 1"));
    EXPECT_THAT(PressableButtons(), Not(Contains("PreLevelPaw")));
    Run("press PreLevelBomb");
    EXPECT_THAT(OpenPanels(), ElementsAre("PreLevelPanel", "BuyProposalPanel"));
}

TEST_F(MapScreen, ItsPositionIsStoredButNeverReadBack) {
    OpenMapAt(20);
    const Vec2 opening = MapReferences::instance->map->LocalPosition();
    // The wait lets the map stop gliding, so the position stored on minimising is exactly the one
    // read afterwards.
    Run("drag 540 1200 540 700\nwait 3\nminimise\nrestore");
    const float dragged = MapReferences::instance->map->LocalPosition().y;
    EXPECT_GT(dragged, opening.y);
    EXPECT_EQ(Preferences::GetFloat("LastMapPositionY"), dragged);

    Quit();
    AwaitMap();
    // The stored position is there after the restart, yet the map stands where it first opened.
    EXPECT_EQ(MapReferences::instance->map->LocalPosition(), opening);
}

TEST_F(MapScreen, TheBackKeyOffersToQuitOnlyDuringALesson) {
    OpenMapAt(20);
    Run("back");
    EXPECT_THAT(OpenPanels(), IsEmpty());
    InteractiveTutorialSystem& tutorial = *InteractiveTutorialSystem::instance;
    // The setting is changed before the starts are subscribed again, and the event is raised only
    // after that. In another order no lesson might be running when the back key is pressed.
    tutorial.settings.ignoreOneTime = true;
    tutorial.ResubcsribeTutorialStarts();
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::FirstCatPanelClosed);
    game().Tick(2);
    Run("back\nuntil button ConfirmQuit\nclick Stay\nuntil no panels");
}

TEST_F(MapScreen, TheComicsEndByThemselvesOrOnSkipping) {
    OpenMapAt(20);
    // A press brings up the skip button, and four seconds later it has to be gone again, leaving
    // the screen itself as the only button.
    Run("press MapMenu\nclick Story\nuntil scene Comics\nwait 1\npress ComicsScreen\nuntil button SkipComics\nwait 4");
    EXPECT_THAT(PressableButtons(), ElementsAre("ComicsScreen"));
    Run("press ComicsScreen\nclick SkipComics\nwait 1\nexpect /scene \"MainMap\"");
    // Left alone, the comics still run after 15 seconds and then lead back to the map without a
    // press.
    Run("click MapMenu\nclick Story\nuntil scene Comics\nwait 15\nexpect /scene \"Comics\"\nuntil scene MainMap");
}

} // namespace
} // namespace purrlark
