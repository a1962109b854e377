#include "engine/scene/Task.h"

#include "engine/core/Time.h"

namespace purrlark {
namespace {

/// Keeps a float such as 0.05f, which is a hair over three ticks, from costing a fourth.
constexpr double Tolerance = 1e-4;

} // namespace

Task::Task(const Component& starter, Routine routine)
    : owner(&starter), root(std::move(routine)), innermost(root.frame), isRunning(static_cast<bool>(innermost)) {
    if (innermost) {
        innermost.promise().task = this;
    }
}

bool Task::IsDue() const {
    if (!isRunning || isOnCallStack) {
        return false;
    }
    if (awaited) {
        return !awaited->isRunning;
    }
    return Time::Frame() >= dueFrame && Time::Now() >= dueGameTime && Time::RealNow() >= dueRealTime;
}

void Task::Resume() {
    awaited.reset();
    isOnCallStack = true;
    do {
        innermost.resume();
    } while (innermost.done() && (innermost = innermost.promise().parent));
    isOnCallStack = false;

    const bool hasEnded = !innermost;
    if (hasEnded || !isRunning) {
        Stop();
    }
    // Those that wait for a stopped task are left to the scheduler: a stop comes from the middle of other code.
    if (hasEnded) {
        for (const auto& waiter : std::exchange(waiters, {})) {
            if (const auto task = waiter.lock(); task && task->awaited.get() == this && task->IsDue()) {
                task->Resume();
            }
        }
    }
}

void Task::Stop() {
    isRunning = false;
    if (!isOnCallStack) {
        awaited.reset();
        root = Routine();
    }
}

bool Task::RunChild(Routine::Frame child) {
    const Routine::Frame parent = std::exchange(innermost, child);
    child.promise().task = this;
    child.promise().parent = parent;
    child.resume();
    if (child.done()) {
        innermost = parent;
    }
    return !child.done();
}

void Task::WaitUntil(double gameTime, double realTime) {
    dueFrame = Time::Frame() + 1;
    dueGameTime = gameTime - Tolerance;
    dueRealTime = realTime - Tolerance;
}

void Task::WaitFor(std::shared_ptr<Task> other) {
    other->waiters.push_back(weak_from_this());
    awaited = std::move(other);
}

} // namespace purrlark
