#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace purrlark {

/// A forked copy of this program that does one piece of work. The game keeps its state in statics, so only a new
/// process starts it as a player would. One that is still running when this goes is killed.
class Process {
public:
    /// The work fails by throwing.
    explicit Process(const std::function<void()>& work);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the work, and throws a CommandFailure if it failed.
    static void Run(const std::function<void()>& work);
    /// Waits until some process has ended, and leaves it for Finish().
    static pid_t AwaitAny();

    pid_t Id() const { return id; }
    bool HasEnded() const;
    /// Waits for the end, and says what went wrong, if anything: "failed", "hung"...
    std::optional<std::string> Finish();
    /// With SIGKILL. Returns once it is dead.
    void Kill();

private:
    /// Zero once it has been waited for.
    pid_t id;
};

/// A value, zero at first, that is the same in every Process started while this lives.
template <class T>
class Shared {
public:
    Shared() {
        void* memory = mmap(nullptr, sizeof(*value), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        value = memory != MAP_FAILED ? std::construct_at(static_cast<std::atomic<T>*>(memory)) : throw std::bad_alloc();
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(value, sizeof(*value)); }

    std::atomic<T>& Value() { return *value; }

private:
    std::atomic<T>* value;
};

} // namespace purrlark
