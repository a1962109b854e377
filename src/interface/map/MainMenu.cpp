/*
 * Runs the opening sequence of the map and serves its buttons. One frame after the start,
 * Initialize() marks the newest level, places the map and opens the panels that are due, then
 * either forces a level or goes through the prompts. Requests from elsewhere wait as values in
 * SerializeManager, DataManager and CitySelecter, and are reset as they are read, so each acts
 * once; what must outlast the session is kept in the preferences. The button commands pass on to
 * Scenes, CitySelecter and other systems.
 */
#include "interface/map/MainMenu.h"

#include <stdexcept>

#include "data/Configurations.h"
#include "data/DataManager.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/RateGameHistory.h"
#include "data/progress/SerializeManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/MapLevel.h"
#include "interface/map/MapPositionHistory.h"
#include "interface/map/MapPrompts.h"
#include "interface/map/MapReferences.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/SoundSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

// Both keys count through the same two stages.
constexpr std::string_view FirstStartKey = "notFirstStart";
constexpr std::string_view SuperCatVisitKey = "PlayerWasOnSuperCatScene";
constexpr int Due = 1;
constexpr int Done = 2;

constexpr std::string_view LastSeenCityKey = "lastSeenCity";
constexpr int FirstLevel = 1;
constexpr int SuperCatLesson = 3;

} // namespace

Routine MainMenu::Initialize() {
    // The steps below look up levels in the list that LevelObjects::Start() fills, so they must
    // not run before it.
    co_await NextFrame();
    const int last = SerializeManager::GetLastOpenedIndex();
    MarkNewestLevel(last);
    CentreMap();
    if (std::exchange(SerializeManager::nextCityOpened, false)) {
        OpenPanel(*MapReferences::instance->nextCityPanel);
    }
    // Zero means that no level was refused. For level 12 the "{X}" in the panel's text becomes
    // "12".
    if (const int refused = std::exchange(DataManager::instance->refusedLevelIndex, 0)) {
        OpenPanel(*MapReferences::instance->refusedLevelPanel);
        MapReferences::instance->refusedLevelText->Replace("{X}", std::to_string(refused));
    }
    if (DebugControlled::settings.cheatButtonOn) {
        cheatButton->SetActive(true);
    }

    // A missing key counts as Due, so a new player goes straight to level 1 and sees none of the
    // prompts. The key is stored before the level loads, so the next visit takes the other branch.
    if (Preferences::GetInt(FirstStartKey, Due) == Due) {
        Preferences::SetInt(FirstStartKey, Done);
        Preferences::SetInt("oldPlayerWasResetted", Done);
        Preferences::SetInt("GoldfishDenomination", 1);
        StartForcedLevel(FirstLevel);
    } else {
        CheckForOpeningPanels(last);
        ProgressSystem::instance->SendOwedProgress();
    }
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::MapOpened);

    // Unlike the first start, a missing key is not given Due as its default here. Storing Done
    // keeps the lesson from being forced again on the next visit.
    if (Preferences::GetInt(SuperCatVisitKey) == Due) {
        InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::MapOpenedAfterFirstCatSceneVisit);
        Preferences::SetInt(SuperCatVisitKey, Done);
        StartForcedLevel(SuperCatLesson);
    }
}

void MainMenu::MarkNewestLevel(int lastOpenedIndex) {
    // The bonus city and the main road advance side by side, so the level opened last may be on the other map.
    MapLevel* newest = LevelObjects::GetLastOpenedMapLevel();
    // Without the level opened last, the lookup gives this city's furthest open level. That one is
    // marked only if it is active and still to be completed, so a finished city has no level
    // marked as the newest.
    if (newest != nullptr && (newest->levelIndex == lastOpenedIndex || (newest->isActive && !newest->IsCompleted()))) {
        newest->object().Get<Animator>()->SetController(loopController);
    }
}

void MainMenu::CentreMap() {
    // Taken even when the last level opens nothing, or it would move the map after some later level.
    if (std::exchange(SerializeManager::immediatelyOpenNext, false) && !SerializeManager::NextLevelIndexes.empty()) {
        MapPositionHistory::MoveMapToNextLevelPosition();
    }
    // Comes after the move to the next level, so when both were asked for, this is the last one
    // made.
    if (std::exchange(CitySelecter::instance->cityHasChanged, false)) {
        MapPositionHistory::MoveMapToLastOpenedLevelPosition();
    }
}

void MainMenu::StartForcedLevel(int levelIndex) {
    // Forcing level 1 names level 2 as the one that follows, and marks it as neither final nor
    // part of the bonus city.
    SetLevelIndexes(levelIndex, {levelIndex + 1}, false, false);
    LoadScene("LevelLoading");
}

void MainMenu::CheckForOpeningPanels(int lastOpenedIndex) {
    CheckForRateGamePanel();
    CheckForStartCityTutorial();
    CheckForLevelIndexTutoiral(lastOpenedIndex);
    CheckForDailyRewardPanel();
}

void MainMenu::CheckForRateGamePanel() {
    const int index = SerializeManager::GetLastOpenedIndex();
    if (!rateGameSettings.Contains(index) || Preferences::GetInt("hadRatedTheGame") == 1) {
        return;
    }
    // The history is kept by level, so coming back to the map with the same level opened last does
    // not ask again.
    if (RateGameHistory history = Configurations::GetRateGameHistory(); !history.WasShownOn(index)) {
        ShowRateGamePanel();
        history.AddAndSave(index);
    }
}

void MainMenu::CheckForStartCityTutorial() {
    constexpr int None = -1;
    const int seen = Preferences::GetInt(LastSeenCityKey, None);
    const City city = CitySelecter::instance->CurrentCity();
    // Only the city right after the one last seen counts as new: with 0 stored, London at 1 is new
    // but New York at 2 is not. With nothing stored, seen is -1, which makes the village at 0 new
    // and any later city not.
    const bool isNew = ToIndex(city) - 1 == seen;
    if (seen == None) {
        // A first visit records how far the player has already come, so a save that is well along
        // gets no tutorials for the cities behind it.
        Preferences::SetInt(LastSeenCityKey, SerializeManager::GelLastOpenedCityIndex());
    } else if (isNew) {
        Preferences::SetInt(LastSeenCityKey, ToIndex(city));
    }
    if (isNew) {
        TutorCatSystem::instance->ShowStartCityTutorial(city, {});
    }
}

void MainMenu::CheckForLevelIndexTutoiral(int lastOpenedLevelIndex) {
    TutorCatSystem::instance->CheckForLevelIndexTutoiral(lastOpenedLevelIndex);
}

void MainMenu::CheckForDailyRewardPanel() {
    // A count of 1 gives no reminder, so it starts with the second active day.
    if (!DailyRewardSystem::instance->LastRewardWasGiven() && Preferences::GetInt("ActiveDaysCount") > 1) {
        StartRoutine(RemindOfDailyReward());
    }
}

/// It comes after every other prompt: it leads off the map, and some of those are shown only once.
Routine MainMenu::RemindOfDailyReward() {
    // A panel may open during the extra frame, so the wait begins again until a frame passes with
    // none shown.
    do {
        co_await WaitForClearMap();
        co_await NextFrame();
    } while (!PanelControler::Shown().empty());
    OpenPanel(*dailyRewardPanel);
}

void MainMenu::ShowRateGamePanel() {
    OpenPanel(*rateGamePanel);
}

void MainMenu::SetLevelIndexes(int value, std::vector<int> nextLevelIndexes, bool isFinal, bool isBonusCityLevel) {
    SerializeManager::SetLevelIndex(value, std::move(nextLevelIndexes), isFinal, isBonusCityLevel);
}

void MainMenu::LoadScene(int sceneID) {
    // The number is a position in the list of scene names, so reordering that list changes where a
    // button leads.
    LoadScene(Scenes::Names().at(static_cast<std::size_t>(sceneID)));
}

void MainMenu::LoadScene(std::string_view sceneName) {
    Scenes::Load(sceneName);
}

void MainMenu::LoadSceneAdditive(std::string_view sceneName) {
    Scenes::Load(sceneName, LoadMode::Additive);
}

void MainMenu::OpenDailyRewardScene() {
    // The setting governs only the log entry; the scene loads either way.
    if (DebugControlled::settings.enableLogEvents) {
        FirebaseSystem::instance->LogEvent(AnalyticsEventType::DailyRewardSceneOpened);
    }
    LoadScene("DailyReward");
}

void MainMenu::LoadCity(City city) {
    CitySelecter& selecter = *CitySelecter::instance;
    if (city != selecter.CurrentCity()) {
        // In the bonus city the argument only has to differ from the current city: SetCity() never
        // stored the bonus city, so StoredCity() still names the regular one to return to.
        selecter.TravelTo(selecter.CurrentCity() == City::BonusCity ? CitySelecter::StoredCity() : city);
    }
}

void MainMenu::LoadNextCity() {
    // Stops at Berlin, so it never steps on into the bonus city.
    if (const City city = CitySelecter::instance->CurrentCity(); city < City::Berlin) {
        LoadCity(static_cast<City>(ToIndex(city) + 1));
    }
}

void MainMenu::LoadPrevCity() {
    // From the bonus city this passes Berlin on, but LoadCity() puts the stored city in its place.
    if (const City city = CitySelecter::instance->CurrentCity(); city > City::Village) {
        LoadCity(static_cast<City>(ToIndex(city) - 1));
    }
}

void MainMenu::SwitchMusic() {
    DataManager::instance->MusicOn = !DataManager::instance->MusicOn;
}

void MainMenu::SwitchSound() {
    DataManager::instance->SoundOn = !DataManager::instance->SoundOn;
}

void MainMenu::ButtonClickSound() {
    SoundSystem::instance->PlaySound(Sound::ButtonClick);
}

void MainMenu::CloseGame() {
    Application::RequestQuit();
}

void MainMenu::ThrowException() {
    throw std::runtime_error("Exception by button!");
}

void MainMenu::OnApplicationPause(bool isPaused) {
    // Saves on the way out only; the resume reports false and leaves the stored position alone.
    if (isPaused) {
        MapPositionHistory::SaveLastMapPosition();
    }
}

void MainMenu::OnApplicationQuit() {
    MapPositionHistory::SaveLastMapPosition();
}

} // namespace purrlark
