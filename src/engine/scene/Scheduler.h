#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace purrlark {

class Component;

/// The world's routines and timers, each kept in the order started. Game code reaches it through Component.
class Scheduler {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutines();

    /// Without a period it fires once.
    void AddTimer(const Component& owner, float delay, std::optional<float> period, std::function<void()> callback);
    void CancelTimers(const Component& owner);
    /// Advances the timers by one step of game time.
    void StepTimers();

private:
    struct Timer {
        const Component* owner; ///< Null once cancelled.
        double due;
        std::optional<float> period;
        std::function<void()> callback;
    };

    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<Timer> timers;
    /// Join the others at the next step, so that a callback never moves the timer it runs in.
    std::vector<Timer> newTimers;
    bool hasCancelledTimers = false;
    double timerClock = 0;
};

} // namespace purrlark
