#pragma once

#include <string_view>
#include <vector>

#include "data/settings/RateGameSettings.h"
#include "data/types/City.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// Decides what the player sees first on the map, and offers the commands of its buttons. It goes with the scene.
class MainMenu : public Singleton<MainMenu> {
public:
    /// Given to the button of the newest level.
    AnimatorController loopController;
    Ref<Object> cheatButton;
    Ref<Object> rateGamePanel;
    RateGameSettings rateGameSettings;
    Ref<Object> dailyRewardPanel;

    void CheckForOpeningPanels(int lastOpenedIndex);
    void CheckForRateGamePanel();
    static void CheckForStartCityTutorial();
    static void CheckForLevelIndexTutoiral(int lastOpenedLevelIndex);
    void CheckForDailyRewardPanel();
    void ShowRateGamePanel();

    static void SetLevelIndexes(int value, std::vector<int> nextLevelIndexes, bool isFinal, bool isBonusCityLevel);
    static void LoadScene(int sceneID);
    static void LoadScene(std::string_view sceneName);
    static void LoadSceneAdditive(std::string_view sceneName);
    static void OpenDailyRewardScene();

    /// From the bonus city every way leads back to the stored city. None of these asks whether a city is open.
    static void LoadCity(City city);
    static void LoadNextCity();
    static void LoadPrevCity();

    static void SwitchMusic();
    static void SwitchSound();
    static void ButtonClickSound();
    static void CloseGame();
    /// For trying out the crash log.
    static void ThrowException();

private:
    void Wake() override { Claim(); }
    void Start() override { StartRoutine(Initialize()); }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Routine Initialize();
    Routine RemindOfDailyReward();
    void MarkNewestLevel(int lastOpenedIndex);
    static void CentreMap();
    static void StartForcedLevel(int levelIndex);
};

} // namespace purrlark
