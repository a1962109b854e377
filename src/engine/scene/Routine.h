#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace purrlark {

class Task;

/// A timed sequence. Calling the function only prepares it: hand it to Component::StartRoutine(), or `co_await` it
/// to run it as a child, which stops with its parent. An exception is logged and ends only the routine it is in.
///
/// Take parameters by value, and never make a capturing lambda a coroutine. g++ 12 destroys a lambda or a braced
/// aggregate twice when it is written inside a `co_await` expression: give it a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        Frame parent;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };

    /// One that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !frame; }
    bool await_suspend(Frame parent) const;
    void await_resume() const {}

private:
    friend class Task;

    explicit Routine(Frame newFrame) : frame(newFrame) {}

    Frame frame;
};

/// A started routine. Dropping the handle lets it run on. `co_await` waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Task> started) : task(std::move(started)) {}

    bool IsRunning() const;

    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<Task> task;
};

/// Waits until the next tick, also while the game is paused.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame waiter) const;
};

/// Waits in game time, and for at least one tick.
struct Seconds : std::suspend_always {
    constexpr explicit Seconds(float length = 0) : seconds(length) {}
    void await_suspend(Routine::Frame waiter) const;

    float seconds;
};

/// Waits in real time, whatever the time scale, and for at least one tick.
struct RealSeconds : std::suspend_always {
    constexpr explicit RealSeconds(float length = 0) : seconds(length) {}
    void await_suspend(Routine::Frame waiter) const;

    float seconds;
};

} // namespace purrlark
