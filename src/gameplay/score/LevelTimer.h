#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

class Text;

/// The clock of a time-mode level. It counts whole seconds of game time, and never goes below zero.
class LevelTimer : public Component {
public:
    Ref<Text> timerText;

    Event<LevelTimer&> OnTimerIsUp;
    /// After each counted second.
    Event<LevelTimer&> OnCount;
    /// Seconds that pass meanwhile are skipped, not delayed.
    bool isPaused = false;

    int TotalSeconds() const { return secondsLeft; }

    /// Shows the clock and starts it.
    void Activate(int seconds);
    void SetTime(int seconds);
    void Stop();

    void Increment(int valueInSeconds);
    /// Also starts a clock that has run out.
    void AddAndRestart(int valueInSeconds);
    /// For final mode: the display runs down to zero by itself, faster than the time that is taken.
    void Decrement(int valueInSeconds);

    void InvokeIsUpEvent() { OnTimerIsUp.Raise(*this); }
    void UpdateTimerText(int seconds);

private:
    Routine Count();
    Routine MoveToZero();

    int secondsLeft = 0;
    bool isWorking = false;
    bool isMovedToZero = false;
};

} // namespace purrlark
