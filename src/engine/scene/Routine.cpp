/*
 * Connects a coroutine's waits to the Task that runs it: an awaited object finds the task through
 * the waiting frame's promise and tells it what to wait for or which child to run. A Routine owns
 * its coroutine frame and destroys it.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Task.h"

namespace purrlark {

void Routine::promise_type::unhandled_exception() noexcept {
    Log::CurrentException();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame dies with this local, once the new one is in place; a routine moved onto
    // itself keeps its frame.
    const Routine replaced(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

bool Routine::await_suspend(Frame parent) const {
    // False resumes the parent at once, when the child ended without a wait.
    return parent.promise().task->RunChild(frame);
}

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (task) {
        task->Stop();
    }
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    waiter.promise().task->WaitFor(task);
}

void NextFrame::await_suspend(Routine::Frame waiter) const {
    waiter.promise().task->WaitUntil(0, 0);
}

void Seconds::await_suspend(Routine::Frame waiter) const {
    waiter.promise().task->WaitUntil(Time::Now() + seconds, 0);
}

void RealSeconds::await_suspend(Routine::Frame waiter) const {
    waiter.promise().task->WaitUntil(0, Time::RealNow() + seconds);
}

} // namespace purrlark
