/*
 * Sets an attempt up, tears it down and keeps the account of the life it may cost. Initialize()
 * takes over the built board, finds the components on the same object, resets the play state and
 * only then tells the listeners. OnDestroy() undoes what would outlast the level, since the
 * events, the combo state and the physics switch are static. The remaining methods mostly pass
 * calls on to the input, the pieces or the combination finder, and need Initialize() to have run.
 */
#include "board/level/Level.h"

#include "board/level/LevelAnalytics.h"
#include "board/level/LevelGenerator.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "board/table/Table.h"
#include "data/debug/DebugControlled.h"
#include "data/level/LevelData.h"
#include "data/level/LevelSettings.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "features/tasks/DailyTasksManager.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/bot/AutoPlayer.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "interface/level/PauseMenu.h"
#include "interface/sound/SoundSystem.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void Level::Initialize(LevelGenerator& levelGenerator, const LevelData& levelData) {
    level = this;
    table = levelData.table;
    markCollection = levelData.markCollection;
    combinationFinder = levelData.combinationFinder;
    starsCost = levelData.starsCost;
    // This points into the generator's settings, so they must outlive the level. ResetPlayState()
    // reads them and has to come later.
    currentSettings = &*levelGenerator.levelSettings;
    vicPanel = levelGenerator.victoryPanel;
    buyExtraStepsPanel = levelGenerator.buyExtraStepsPanel;
    FindSiblings();
    ResetPlayState();

    superCatAbilityManager = object().Add<SuperCatAbilityManager>();
    superCatAbilityManager->Initialize(levelData.superCatAbilityButton);
    SoundSystem::instance->PlayMusic(Music::Level, true);
    EnablePhysics();

    // Listeners may use the level freely here, so the events wait until its references, its super
    // cat manager and its play state are in place.
    OnLevelInitialized.Raise(*this);
    OnLevelCreated.Raise();
    LevelAnalytics::ReportStart();
    DailyTasksManager::instance->CheckForButterfly();
    startPlayTime = Time::Now();
}

void Level::FindSiblings() {
    swipeControl = object().Get<SwipeControl>();
    scoreManager = object().Get<ScoreManager>();
    stepManager = object().Get<StepManager>();
    bar = object().Get<Bar>();
    autoPlayer = object().Get<AutoPlayer>();
    pauseMenu = object().Get<PauseMenu>();
}

// Most of these are static and still hold the values of the previous attempt. The default time is
// written in time mode only, so elsewhere it may be an old one.
void Level::ResetPlayState() {
    isFinished = false;
    onPaused = false;
    ComboCounter = 1;
    ComboExtraRequest = false;
    ComboExtraRequestCounter = 0;
    isTimeMode = currentSettings->timeMode;
    if (isTimeMode) {
        defaultTimeInTimeMode = currentSettings->DefaultTime;
    }
    containsIce = currentSettings->ScanForMechanic(LevelMechanicType::Ice);
}

void Level::OnDestroy() {
    // Raised before the level reference is emptied, so that listeners can still reach it.
    OnLevelLeft.Raise();
    // The ending's track belongs to this level: it neither starts nor sounds on after the player has left.
    if (SoundSystem::instance) {
        SoundSystem::instance->EndMusic(Music::Victory);
        SoundSystem::instance->EndMusic(Music::Defeat);
    }
    level = nullptr;
    OnLevelInitialized.Clear();
    OnStableState.Clear();
    // The next board is dealt before its level exists.
    ComboExtraRequest = false;
    // The switch is shared by the whole program; a level left while its physics was stopped would
    // otherwise leave it off for whatever comes next.
    EnablePhysics();
}

bool Level::AttemptOwesLife() const {
    return !StepManager::StepsNotSpent && !lifeWasTaken && !bar->isCompleted();
}

void Level::TakeLifeForAttempt() {
    // A life held by a pause goes back first, so that the attempt is not charged twice: with 5
    // lives, a pause leaves 4, this makes it 5 again and the charge below ends at 4. If the level
    // has been won meanwhile, the player keeps all 5.
    ReturnHeldLife();
    if (AttemptOwesLife()) {
        LifeController::CheckingForRestore();
        // The result is stored, so a charge that did not succeed can be tried again, while one
        // that did blocks any further one.
        lifeWasTaken = LifeController::Decrement(true);
    }
}

void Level::ReturnHeldLife() {
    // The flag is cleared as it is read, so a second call gives nothing back.
    if (std::exchange(lifeIsHeldByPause, false)) {
        LifeController::Increment();
    }
}

/// A paused game may be killed without warning, so the life is taken in advance.
void Level::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        // The left side is tested first: a second pause without a resume between them takes no
        // further life. Nothing is held when no life is owed or none could be taken.
        lifeIsHeldByPause = lifeIsHeldByPause || (AttemptOwesLife() && LifeController::Decrement(false));
        return;
    }
    ReturnHeldLife();
    if (!isFinished && DebugControlled::settings.pauseOnUnfocus) {
        pauseMenu->PauseGame();
    }
}

void Level::OnApplicationQuit() {
    TakeLifeForAttempt();
}

void Level::EnablePhysics() {
    Physics::autoSimulation = true;
}

void Level::StopPhysics() {
    Physics::autoSimulation = false;
}

void Level::OnPlayable() {
    swipeControl->OnPlayable();
}

void Level::OffPlayable() {
    swipeControl->OffPlayable();
}

void Level::ResumePlay() {
    OnPlayable();
    // A refused swap leaves the board as it was, so the checks start only if the steps have run
    // out or a tutorial mode still waits to be applied.
    if (StepManager::StepsHasEnd() || IsWaitingForMarksBlockProcess) {
        StartCheckingIfIsPlayable();
    }
}

void Level::SwipeControlSetActive(bool value) {
    swipeControl->SetEnabled(value);
}

void Level::SetAllNeighbors() {
    markCollection->SetAllNeighbors();
}

void Level::ResetHot() {
    markCollection->ResetHot();
}

// This and the next two methods hand the finder the level's own pieces. The collection is a plain
// pointer, null until Initialize() sets it, and is dereferenced without a test.
bool Level::CheckCombinations() {
    return combinationFinder->CheckCombinations(*markCollection);
}

std::optional<Combination> Level::GetPreCombination(const std::optional<std::vector<SimpleMarkType>>& preferTypes,
                                                    PreComboType hasPreComboType) {
    return combinationFinder->GetPreCombination(*markCollection, preferTypes, hasPreComboType);
}

SimpleMark* Level::GetCustomExtraMark(ExtraMarkType extraType, bool randomStart) {
    return combinationFinder->GetCustomExtraMark(*markCollection, extraType, randomStart);
}

bool Level::CurrentLevelIsBossOrHoneyCat() const {
    return currentSettings->IsBoss() || currentSettings->IsHoneyCat();
}

} // namespace purrlark
