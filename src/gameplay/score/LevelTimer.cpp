/*
 * Counts a level's time down second by second, shows it as text and announces when it has run out.
 * Activate and SetTime begin from a fresh value, AddAndRestart extends the time and starts Count
 * unless it is running, and isWorking keeps a second Count from starting beside the first.
 */
#include "gameplay/score/LevelTimer.h"

#include <algorithm>

#include "data/WaitInstructions.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {

void LevelTimer::Activate(int seconds) {
    secondsLeft = 0;
    object().SetActive(true);
    AddAndRestart(seconds);
}

void LevelTimer::SetTime(int seconds) {
    Stop();
    Activate(seconds);
}

void LevelTimer::Stop() {
    // Cleared by hand because the stopped Count never reaches its own reset; otherwise
    // AddAndRestart would not start a new one.
    isWorking = false;
    StopAllRoutines();
}

void LevelTimer::Increment(int valueInSeconds) {
    secondsLeft = std::max(0, SaturatingAdd(secondsLeft, valueInSeconds));
    UpdateTimerText(secondsLeft);
}

void LevelTimer::AddAndRestart(int valueInSeconds) {
    Increment(valueInSeconds);
    if (!isWorking) {
        StartRoutine(Count());
    }
}

void LevelTimer::Decrement(int valueInSeconds) {
    if (!isMovedToZero) {
        StartRoutine(MoveToZero());
    }
    secondsLeft = std::max(0, secondsLeft - valueInSeconds);
    if (secondsLeft == 0) {
        InvokeIsUpEvent();
    }
}

void LevelTimer::UpdateTimerText(int seconds) {
    // 125 seconds show as 02:05. Minutes wrap at 60 and hours are not shown.
    timerText->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

Routine LevelTimer::Count() {
    isWorking = true;
    co_await WaitInstructions::WaitOneTenthOfSecond;
    SoundSystem::instance->PlaySound(Sound::TimerStart);
    isMovedToZero = false;
    while (secondsLeft > 0) {
        co_await WaitInstructions::WaitOneSecond;
        // The pause is looked at once a second, after the wait; a paused second takes no time off
        // and raises no OnCount.
        if (!isPaused) {
            Increment(-1);
            OnCount.Raise(*this);
        }
    }
    isWorking = false;
    InvokeIsUpEvent();
}

Routine LevelTimer::MoveToZero() {
    isMovedToZero = true;
    for (int shown = secondsLeft - 1; shown >= 0; --shown) {
        UpdateTimerText(shown);
        co_await WaitInstructions::WaitOneTwentyOfSecond;
    }
}

} // namespace purrlark
