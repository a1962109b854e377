/*
 * Keeps the running routines and timers and moves them on when asked. A routine runs to its first
 * wait as it starts and is resumed whenever its task is due; timers follow a clock that advances
 * by one fixed step per StepTimers(). Cancelled and spent timers are only marked, then swept at
 * the start of a later step, so the list does not shift under a callback.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"

namespace purrlark {

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    auto task = std::make_shared<Task>(owner, std::move(routine));
    // An empty routine is not running from the outset: it gets a handle but no place in the list.
    if (task->IsRunning()) {
        tasks.push_back(task);
        task->Resume();
    }
    return RoutineHandle(std::move(task));
}

// Both loops go by index, since the code that they run may start routines.
void Scheduler::StopRoutines(const Component& owner) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->Owner() == &owner) {
            tasks[i]->Stop();
        }
    }
}

void Scheduler::ResumeRoutines() {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->IsDue()) {
            tasks[i]->Resume();
        }
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::AddTimer(const Component& owner, float delay, std::optional<float> period,
                         std::function<void()> callback) {
    newTimers.push_back({&owner, timerClock + delay, period, std::move(callback)});
}

void Scheduler::CancelTimers(const Component& owner) {
    for (auto* list : {&timers, &newTimers}) {
        for (Timer& timer : *list) {
            if (timer.owner == &owner) {
                timer.owner = nullptr;
                hasCancelledTimers = true;
            }
        }
    }
}

void Scheduler::StepTimers() {
    std::ranges::move(newTimers, std::back_inserter(timers));
    newTimers.clear();
    if (std::exchange(hasCancelledTimers, false)) {
        std::erase_if(timers, [](const Timer& timer) { return timer.owner == nullptr; });
    }

    timerClock += Time::Step;
    const double now = timerClock + 1e-4;
    for (Timer& timer : timers) {
        if (timer.due > now || timer.owner == nullptr || !timer.owner->object().IsActive()) {
            continue;
        }
        if (timer.period) {
            // Counting from the old due time avoids drift: due at 1.0 with a period of 0.5 gives
            // 1.5. After a long inactive spell the maximum drops the missed calls, which would
            // otherwise fire in a burst.
            timer.due = std::max(timer.due, timerClock - Time::Step) + *timer.period;
        } else {
            timer.owner = nullptr;
            hasCancelledTimers = true;
        }
        Guarded(timer.callback);
    }
}

} // namespace purrlark
