/*
 * Runs the loop that brings the board to rest after a change. StartMoveChecking() starts
 * MainCheckingProcess(), which waits for stillness and then lets CheckingPass() delete matches,
 * move platforms or settle. The loop repeats while needRechecking is set; Settle() clears it, runs
 * the end check and reopens the input if the level goes on. Removals go through RemovalPass(),
 * whose isDeleting flag makes the loop wait, and checkIsRunning keeps a second loop from starting.
 */
#include "board/level/Level.h"

#include "board/level/LevelAnalytics.h"
#include "board/marks/MarkCollection.h"
#include "board/table/Table.h"
#include "data/DataManager.h"
#include "data/WaitInstructions.h"
#include "data/debug/DebugControlled.h"
#include "data/debug/ScreenshotLogingSystem.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/bot/AutoPlayer.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

// Values of the cascade counter.
constexpr int FirstComboSound = 3;
// Settle() resets the counter to 1 and each removal adds one, so the third removal in a row
// reaches 4 and is reported as 3 cascades.
constexpr int LongCombo = 4;

} // namespace

void Level::StartMoveChecking() {
    if (!checkIsRunning && !HasEnded()) {
        CurrentMainCheckingProcess = StartRoutine(MainCheckingProcess());
    }
}

void Level::StartCheckingIfIsPlayable() {
    if (swipeControl->isPlayable) {
        OffPlayable();
        StartMoveChecking();
    }
}

bool Level::HasEnded() const {
    // A won level has isFinished set too, but its loop must go on through final mode until
    // gameIsFinished is set. A defeat is finished without FinalMode and ends here at once.
    return gameIsFinished || (isFinished && !combinationFinder->FinalMode);
}

bool Level::IsDisturbed() const {
    return isDeleting || isReshuffling || swipeControl->IsBusy() || markCollection->hasMovingMarks();
}

/// Waits at least once: a piece that has only just lost its support is not moving yet.
Routine Level::WaitForAllMarksStop() {
    do {
        co_await WaitInstructions::WaitForChecking;
    } while (IsDisturbed());
}

Routine Level::MainCheckingProcess() {
    checkIsRunning = true;
    needRechecking = true;
    while (needRechecking) {
        co_await WaitForAllMarksStop();
        co_await CheckingPass();
    }
    ResetHot();
    checkIsRunning = false;
    // Cleared only here, so the platforms move at most once in a run of the loop. If each pass
    // could move them, the board would never settle.
    platformsWereMoved = false;
    if (!isFinished) {
        // Not raised for a finished level. ContinueGame() raises it when a lost level is taken up
        // again.
        OnStableState.Raise();
    }
}

/// Does the one thing that a board at rest calls for next. Only settling ends the loop.
Routine Level::CheckingPass() {
    SetAllNeighbors();
    markCollection->SetFullMaterialToAllMarks();
    if (containsIce) {
        markCollection->FindBeatenAndBreakBreakable();
    }
    // BeginFinalMode() has already given specials once, so the first pass after it only clears the
    // flag. Later passes give before the match check, so that the check sees the new specials.
    if (isFinished && !std::exchange(firstCheckingAfterFinish, false) && StepManager::HasStepsOrSeconds()) {
        GiveExtraFromSteps();
        co_await WaitInstructions::WaitAfterExtraGive;
    }

    if (CheckCombinations()) {
        OffPlayable();
        // A routine of its own, so that skipping final mode does not leave it half done.
        const Container<ScoreContainer> score;
        co_await StartRoutine(DeleteCombinations(score));
        // The score is handed over only once the whole removal is done.
        DeliverScore(score.Value());
    } else if (!platformsWereMoved && table->HasPlatforms() && !StepManager::StepsHasEnd()) {
        OffPlayable();
        co_await StartRoutine(MovePlatformsCoroutine(false));
        platformsWereMoved = true;
    } else {
        if (!isFinished && !HasPossibleMove()) {
            co_await NoPrecombinationsCoroutine();
        }
        co_await WaitForFlyingMeals();
        // The input stays open during a level's first check, so a move may have begun meanwhile.
        if (!IsDisturbed() && !CheckCombinations()) {
            Settle();
        }
    }
}

/// Frames go by in a pause too, and the level must not end under the panel that paused it.
Routine Level::WaitForFlyingMeals() {
    // Flying timers hold the loop up only when the orders are complete or the steps are used up.
    // Otherwise the player may go on while they fly.
    const auto isAboutToEnd = [this] { return StepManager::StepsHasEnd() || bar->isCompleted(); };
    do {
        co_await NextFrame();
    } while (onPaused || bar->isAwaitingFlyingMeals() || (bar->HasFlyingTimers() && isAboutToEnd()));
}

// The order matters: the combo is reported before its counter is reset, and needRechecking is
// cleared before CheckEndOfGame(), which sets it again when final mode has more to do.
void Level::Settle() {
    if (IsWaitingForMarksBlockProcess) {
        ApplyBlockMode();
    }
    if (ComboCounter >= LongCombo) {
        LevelAnalytics::ReportLongCombo(ComboCounter - 1);
    }
    CountDownModes();
    ComboCounter = 1;
    ComboExtraRequest = false;
    needRechecking = false;
    CheckEndOfGame();
    if (!isFinished) {
        OnPlayable();
        TryToRequestAutoPlayStep();
    }
}

void Level::CountDownModes() {
    if (scoreMultiplyingIsEnabled) {
        scoreMultiplyingIsEnabled = scoreManager->DecrementStepCountForMultiply();
    }
    if (BombMadnessModeIsEnabled) {
        BombMadnessModeIsEnabled = combinationFinder->DecrementStepCountForBombMadnessMode();
    }
}

void Level::DeliverScore(ScoreContainer& scoreContainer) {
    scoreManager->UnfoldContainer(scoreContainer);
    superCatAbilityManager->FillAbility(scoreContainer);
    bar->FeedVisitors(scoreContainer);
}

Routine Level::DeleteCombinations(Container<ScoreContainer> scoreContainer) {
    return RemovalPass(combinationFinder->DeleteAllCombinations(markCollection, scoreContainer, bar));
}

Routine Level::DeleteCustomCombination(Combination customCombination, Container<ScoreContainer> scoreContainer) {
    return RemovalPass(
        combinationFinder->DeleteCustomCombination(markCollection, std::move(customCombination), scoreContainer, bar));
}

Routine Level::RemovalPass(Routine removal) {
    // A removal asked for during another one returns at once and leaves the flag to the first.
    if (std::exchange(isDeleting, true)) {
        co_return;
    }
    StopPhysics();
    co_await removal;
    IncrementComboCounter();
    EnablePhysics();
    ResetHot();
    ScreenshotLogingSystem::MakeScreenShot();
    co_await table->StartSlideProbabilities();
    // Held until the slides are over, because IsDisturbed() reads it and the loop must not judge a
    // half-changed board.
    isDeleting = false;
    // A landing starts the loop too, but nothing falls when only a chain or a box was hit.
    StartMoveChecking();
}

Routine Level::DeleteAllMarks() {
    if (std::exchange(isDeleting, true)) {
        co_return;
    }
    OffPlayable();
    StopPhysics();
    markCollection->ResetSubGenerating();
    // This container is never delivered, so clearing the board brings no score, fills no ability
    // and feeds no visitor. The combo counter is not raised either.
    const Container<ScoreContainer> unscored;
    co_await combinationFinder->DeleteCustomCombination(markCollection, markCollection->AllMarks(), unscored, bar);
    SetAllNeighbors();
    EnablePhysics();
    ResetHot();
    isDeleting = false;
    StartMoveChecking();
}

void Level::IncrementComboCounter() {
    ++ComboCounter;
    if (ComboCounter >= FirstComboSound) {
        // The sequence starts at 0: counter 3 plays sound 0 and counter 4 plays sound 1.
        SoundSystem::instance->PlayComboSequenceSound(ComboCounter - FirstComboSound);
    }
    // An exact match, so the request is made once in a chain, not again at each later cascade.
    if (ComboCounter == DataManager::instance->commonSettings.PurrlarkMiltiplierCost) {
        ComboExtraRequest = true;
    }
}

float Level::GetComboMultiplier() {
    // Counter 1 gives a factor of 1. With a setting of 0.5, counter 3 gives 0.5 * 2 + 1 = 2.
    return DataManager::instance->commonSettings.comboScoreMultiplier * static_cast<float>(ComboCounter - 1) + 1;
}

void Level::MovePlatforms() {
    StartRoutine(MovePlatformsCoroutine(true));
}

Routine Level::MovePlatformsCoroutine(bool setPlayable) {
    SoundSystem::instance->PlaySoundUnscaled(Sound::PlatformMove);
    // The checking loop passes false because it opens and closes the input itself. A call from
    // outside passes true and gets the input back at the end.
    if (setPlayable) {
        OffPlayable();
    }
    StopPhysics();
    co_await table->MoveMarksOnPlatform();
    EnablePhysics();
    if (setPlayable) {
        OnPlayable();
    }
}

void Level::TryToRequestAutoPlayStep() {
    if (!swipeControl->isPlayable) {
        return;
    }
    // The temporary count is used up first. autoPlayMode matters only at zero and has no count of
    // its own.
    if (stepCountForTemporaryBotMode > 0) {
        --stepCountForTemporaryBotMode;
    } else if (!DebugControlled::settings.autoPlayMode) {
        return;
    }
    StartRoutine(RequestAutoPlayStep());
}

Routine Level::RequestAutoPlayStep() {
    // Settle() asks for the step while the loop is still finishing, so the step has to wait for
    // checkIsRunning to clear.
    while (checkIsRunning) {
        co_await NextFrame();
    }
    if (autoPlayer->latencyBetweenSteps > 0) {
        co_await WaitInstructions::WaitLatencyBetweenSteps;
    }
    autoPlayer->StartRoutine(autoPlayer->PlayStep());
}

} // namespace purrlark
