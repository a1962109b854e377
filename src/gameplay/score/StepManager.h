#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Object;
class ScoreRenderer;
class TimeModeManager;
enum class SimpleMarkType;

/// The moves of the level being played, or in time mode its seconds. The state is static; the level scene's component
/// resets it when it starts, and needs a ScoreRenderer and a TimeModeManager on the same object.
class StepManager : public Component {
public:
    /// Stands in for the moves while the clock decides.
    static constexpr int TimeModeSteps = 9999;

    static inline int numSteps = 0;
    /// The level generator sets it before this starts.
    static inline int defaultNumSteps = 0;
    static inline bool TimerIsUp = false;
    /// Leaving a level before its first move costs no life.
    static inline bool StepsNotSpent = true;

    // For analytics and balancing. Moves spent in final mode do not count.
    static inline int SpentSteps = 0;
    static inline int MinimalStepsCount = 0;
    static inline int StepsGotFromCoffee = 0;

    static bool TimeMode() { return infiniteSteps; }
    static void SetTimeMode(bool value);

    /// In time mode only final mode spends anything: it takes seconds.
    static void Decrement(int value);
    /// Moves, or in time mode seconds.
    static void Increment(int value);
    static void SetSteps(int steps);
    static void Reset();

    static bool HasStepsOrSeconds();
    static bool StepsHasEnd();
    /// The moves left, or in time mode the whole seconds.
    static int StepsOrSecondsLeft();
    static int GetMinimalSecondsCount();
    static void StopTimerIfTimeMode();

    static Vec2 GetStepsPosition();
    static void OnFlyingTimerReachedAction(Object& flyingObject, SimpleMarkType type);
    static void HideStepCounter();

    void Add(int value) { Increment(value); }

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override { infiniteSteps = false; }

    static void Show(int steps);

    static inline bool infiniteSteps = false;
    static inline Ref<ScoreRenderer> scoreRenderer;
    static inline Ref<TimeModeManager> timeModeManager;
};

} // namespace purrlark
