/*
 * Holds the budget of a level and sends each change to the right place: the move counter normally,
 * the level's clock in time mode. TimeModeManager turns time mode on through SetTimeMode and sets
 * TimerIsUp when the clock runs out. The static methods use the components found in Wake, so they
 * must not touch the display or the clock before it has run.
 */
#include "gameplay/score/StepManager.h"

#include <algorithm>

#include "board/level/Level.h"
#include "data/DataManager.h"
#include "engine/scene/Object.h"
#include "gameplay/score/LevelTimer.h"
#include "gameplay/score/ScoreRenderer.h"
#include "gameplay/score/TimeModeManager.h"

namespace purrlark {

void StepManager::Wake() {
    scoreRenderer = object().Get<ScoreRenderer>();
    timeModeManager = object().Get<TimeModeManager>();
}

void StepManager::Start() {
    // Reset comes first because the minimum starts from the numSteps that it sets.
    Reset();
    MinimalStepsCount = numSteps;
    SpentSteps = 0;
    StepsGotFromCoffee = 0;
    TimerIsUp = false;
    StepsNotSpent = true;
}

void StepManager::Show(int steps) {
    numSteps = steps;
    scoreRenderer->UpdateSteps(steps);
}

void StepManager::SetTimeMode(bool value) {
    infiniteSteps = value;
    if (value) {
        // Both are set together, so that Decrement can recognise the first move by their being
        // equal.
        numSteps = defaultNumSteps = TimeModeSteps;
    }
}

void StepManager::Decrement(int value) {
    if (!Level::isFinished) {
        // Counts calls, not their value: a decrement by 3 is still one spent step.
        ++SpentSteps;
    }
    if (!infiniteSteps) {
        Show(numSteps - value);
        if (!Level::isFinished) {
            MinimalStepsCount = std::min(MinimalStepsCount, numSteps);
        }
    } else if (Level::isFinished) {
        timeModeManager->Decrement(value);
    } else if (numSteps == defaultNumSteps) {
        // Runs for the first move only. A move of 1 takes 9999 to 9998, which no longer equals the
        // default, so later moves leave it alone and the counter cannot run out while the clock
        // decides.
        numSteps -= value;
    }
    StepsNotSpent = false;
}

void StepManager::Increment(int value) {
    if (infiniteSteps) {
        // Only a positive amount revokes the end of the time; adding zero leaves the level out of
        // time.
        TimerIsUp = TimerIsUp && value <= 0;
        timeModeManager->AddTimeAndRestartTimer(value);
    } else {
        Show(SaturatingAdd(numSteps, value));
    }
}

void StepManager::SetSteps(int steps) {
    defaultNumSteps = steps;
    Reset();
}

void StepManager::Reset() {
    Show(defaultNumSteps);
}

bool StepManager::HasStepsOrSeconds() {
    return StepsOrSecondsLeft() > 0;
}

bool StepManager::StepsHasEnd() {
    // In time mode the flag decides, since numSteps stays close to 9999. HasStepsOrSeconds reads
    // the clock itself instead.
    return numSteps <= 0 || (infiniteSteps && TimerIsUp);
}

int StepManager::StepsOrSecondsLeft() {
    return infiniteSteps ? timeModeManager->levelTimer->TotalSeconds() : numSteps;
}

int StepManager::GetMinimalSecondsCount() {
    return timeModeManager->minimalSecondsCount;
}

void StepManager::StopTimerIfTimeMode() {
    if (infiniteSteps) {
        timeModeManager->StopTimer();
    }
}

Vec2 StepManager::GetStepsPosition() {
    return scoreRenderer->StepsTextPosition;
}

void StepManager::OnFlyingTimerReachedAction(Object&, SimpleMarkType) {
    // The same number means moves or seconds, depending on the mode, and StepsGotFromCoffee sums
    // it in both.
    const int value = DataManager::instance->commonSettings.coffeMarkIncrementValueInSteps;
    Increment(value);
    StepsGotFromCoffee += value;
}

void StepManager::HideStepCounter() {
    scoreRenderer->HideStepCounter();
}

} // namespace purrlark
