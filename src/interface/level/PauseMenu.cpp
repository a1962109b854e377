/*
 * Stops and restarts the game's clock and routes the ways out of a level. QuitChecking() and
 * RestartChecking() act at once if leaving is free; otherwise they hand over to the lose-life
 * panel, whose OK button comes back to GoHome() or TryToRestart(). The level is known only after
 * the event that Wake() subscribes to, so whatever uses it must wait for that.
 */
#include "interface/level/PauseMenu.h"

#include "board/level/Level.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "features/rewards/DailyReward.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "gameplay/score/StepManager.h"
#include "interface/level/LoseLifePanel.h"
#include "interface/panels/PanelControler.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

constexpr std::string_view MapScene = "MapLoading";

} // namespace

bool PauseMenu::LeavingIsFree() const {
    return !level->AttemptOwesLife() || LifeController::InfiniteMode();
}

void PauseMenu::Wake() {
    Level::OnLevelInitialized.Add(this, [this](Level& sender) { level = sender; });
}

void PauseMenu::PauseGame() {
    // The flag is also set by pauses without the menu, so the menu does not open on top of those.
    if (!Level::isFinished && !Level::onPaused) {
        PauseGameWithoutOpenMenu();
        OpenPanel(*MenuPanel);
    }
}

void PauseMenu::PauseGameWithoutOpenMenu() {
    Time::scale = 0;
    Level::onPaused = true;
}

void PauseMenu::ResumeGameWithoutOpenMenuStatic() {
    // The running speed comes from the debug settings, so it is not simply set to 1 here.
    DebugControlled::SetTimeScale();
    Level::onPaused = false;
}

void PauseMenu::QuitChecking() {
    LeavingIsFree() ? GoHome() : loseLifePanel->InitializeForQuit();
}

void PauseMenu::RestartChecking() {
    LeavingIsFree() ? TryToRestart() : loseLifePanel->InitializeForRestart();
}

void PauseMenu::GoHome() {
    if (DebugControlled::settings.enableLogEvents) {
        FirebaseSystem::instance->LogEvent(
            AnalyticsEventType::QuitFromPlayingLevel,
            AnalyticsParameters::QuitFromPlayingLevelParameters(SerializeManager::levelIndex(),
                                                                !SerializeManager::ContainsHistoryForCurrentLevel()));
    }
    // The time scale and the paused flag are static and do not belong to one level, so they are
    // put back before it is left.
    ResumeGame();
    // With no step spent, the map loads straight away. Otherwise the life is taken and the attempt
    // ends as a defeat.
    if (StepManager::StepsNotSpent) {
        Scenes::Load(MapScene);
    } else {
        level->TakeLifeForAttempt();
        level->Defeat(true);
    }
}

void PauseMenu::TryToRestart() {
    // The life is taken before the lives are counted. If the attempt owes the last one, the count
    // is then 0 and the player gets the offer instead of a new attempt.
    level->TakeLifeForAttempt();
    if (!OfferLivesIfNoneLeft()) {
        level->Restart(RestartMoment::BeforeVictoryOrDefeat);
    }
}

// Takes no life itself, unlike TryToRestart(): GoHome() and the lose-life panel do so before they
// bring on the defeat.
void PauseMenu::TryToRestartAfterDefeat() {
    if (!OfferLivesIfNoneLeft()) {
        level->Restart(RestartMoment::AfterDefeat);
    }
}

bool PauseMenu::OfferLivesIfNoneLeft() {
    // This comes before the count is read, so that a life it restores is included.
    LifeController::CheckingForRestore();
    const bool noneLeft = LifeController::LifesCount() <= 0;
    if (noneLeft) {
        buyProposalPanel->Initialize(RewardType::RestoreLifes, BonusType::None);
    }
    return noneLeft;
}

void PauseMenu::RestartGame() {
    ResumeGame();
    level->Restart(RestartMoment::BeforeVictoryOrDefeat);
}

void PauseMenu::RestartGameAfterWin() {
    ResumeGame();
    level->Restart(RestartMoment::AfterVictory);
}

void PauseMenu::VictoryGame(bool immediatelyOpenNext) {
    // An earlier request to move on is kept: passing false does not cancel it.
    SerializeManager::immediatelyOpenNext |= immediatelyOpenNext;
    Scenes::Load(MapScene);
}

void PauseMenu::DefeatGame() {
    level->Defeat(true);
}

void PauseMenu::ContinueGame(int stepsToAddCount) {
    // The amount is added before the level goes on, so that it does not resume with nothing left.
    StepManager::Increment(stepsToAddCount);
    level->ContinueGame();
}

void PauseMenu::LoadScene(int sceneID) {
    Scenes::Load(Scenes::Names().at(sceneID));
}

void PauseMenu::LoadScene(std::string_view scenename) {
    Scenes::Load(scenename);
}

} // namespace purrlark
