#pragma once

#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Level;
class LevelTimer;
class Object;

/// Switches a level that plays against the clock into time mode, and passes changes of time on to that clock.
class TimeModeManager : public Component {
public:
    /// The move counter, which the clock replaces.
    Ref<Object> stepCounter;
    Ref<LevelTimer> levelTimer;

    int minimalSecondsCount = std::numeric_limits<int>::max();
    Vec2 TimerPosition;

    TimeSpan Time() const;

    void Initialize(Level& sender);
    void AddTimeAndRestartTimer(int valueInSeconds);
    /// Counts the seconds onto the clock one by one.
    void Increment(int valueInSeconds);
    void Decrement(int valueInSeconds);
    void SetTime(int seconds);
    void StopTimer();
    void CheckForMinimum();

private:
    void Wake() override;

    Routine IncrementSmoothly(int valueInSeconds);
};

} // namespace purrlark
