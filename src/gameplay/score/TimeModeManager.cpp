/*
 * Sets up time mode once a level is initialized, and afterwards relays changes of time to the
 * level's clock. Wake subscribes Initialize to the level's event, and Initialize hides the move
 * counter, switches StepManager over and starts the clock. When the time is up, the handler added
 * there tells StepManager and has the level check whether play can go on.
 */
#include "gameplay/score/TimeModeManager.h"

#include <algorithm>

#include "board/level/Level.h"
#include "data/WaitInstructions.h"
#include "engine/scene/Object.h"
#include "gameplay/score/LevelTimer.h"
#include "gameplay/score/StepManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {

void TimeModeManager::Wake() {
    Level::OnLevelInitialized.Add(this, &TimeModeManager::Initialize);
    if (levelTimer) {
        TimerPosition = levelTimer->object().Position();
    }
}

void TimeModeManager::Initialize(Level& sender) {
    // Levels that count moves leave here, so they may do without a clock. Past this point both
    // stepCounter and levelTimer are required.
    if (!Level::isTimeMode) {
        return;
    }
    stepCounter->SetActive(false);
    StepManager::SetTimeMode(true);
    levelTimer->Activate(Level::defaultTimeInTimeMode);
    levelTimer->OnTimerIsUp.Add(&sender, [&sender](LevelTimer&) {
        // The flag is set before the check starts, so that StepManager::StepsHasEnd already
        // reports the end to it.
        StepManager::TimerIsUp = true;
        sender.StartCheckingIfIsPlayable();
    });
}

TimeSpan TimeModeManager::Time() const {
    return TimeSpan::FromSeconds(levelTimer->TotalSeconds());
}

void TimeModeManager::AddTimeAndRestartTimer(int valueInSeconds) {
    levelTimer->AddAndRestart(valueInSeconds);
}

void TimeModeManager::Increment(int valueInSeconds) {
    SoundSystem::instance->PlaySoundUnscaled(Sound::TimerIncrement);
    // Returns before all the seconds are added, so a total read right after the call may still be
    // short.
    StartRoutine(IncrementSmoothly(valueInSeconds));
}

Routine TimeModeManager::IncrementSmoothly(int valueInSeconds) {
    // The clock must not count down while seconds are counted onto it. Adding 5 takes five single
    // increments with a wait after each, and then the clock runs on.
    levelTimer->isPaused = true;
    for (; valueInSeconds > 0; --valueInSeconds) {
        levelTimer->Increment(1);
        co_await WaitInstructions::WaitOneTwentyOfSecond;
    }
    levelTimer->isPaused = false;
}

void TimeModeManager::Decrement(int valueInSeconds) {
    levelTimer->Decrement(valueInSeconds);
}

void TimeModeManager::SetTime(int seconds) {
    levelTimer->SetTime(seconds);
}

void TimeModeManager::StopTimer() {
    levelTimer->Stop();
}

void TimeModeManager::CheckForMinimum() {
    // The minimum starts at the largest int, so the first call takes the current time whatever it
    // is.
    minimalSecondsCount = std::min(minimalSecondsCount, levelTimer->TotalSeconds());
}

} // namespace purrlark
