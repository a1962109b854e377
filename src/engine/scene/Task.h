#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace purrlark {

class Component;

/// A started routine together with the chain of children that it awaits. Internal to the engine: the scheduler and
/// any RoutineHandle share it, and its coroutine frames go as soon as it ends.
class Task : public std::enable_shared_from_this<Task> {
public:
    Task(const Component& starter, Routine routine);

    const Component* Owner() const { return owner; }
    bool IsRunning() const { return isRunning; }
    bool IsDue() const;

    /// Runs to the next wait. The caller keeps the task alive meanwhile.
    void Resume();
    void Stop();

    /// Runs a child to its first wait; false when it ended without one.
    bool RunChild(Routine::Frame child);
    void WaitUntil(double gameTime, double realTime);
    void WaitFor(std::shared_ptr<Task> other);

private:
    const Component* owner;
    Routine root;
    Routine::Frame innermost;
    bool isRunning;
    bool isOnCallStack = false;

    std::int64_t dueFrame = 0;
    double dueGameTime = 0;
    double dueRealTime = 0;
    std::shared_ptr<Task> awaited;
    std::vector<std::weak_ptr<Task>> waiters;
};

} // namespace purrlark
