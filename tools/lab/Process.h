#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace purrlark {

/// A forked copy of this program that does one piece of work: the workers of `play` and the rounds of `abuse`. The
/// game keeps its state in statics, so only a new process starts it as a player would. One that is still running when
/// this goes is killed.
class Process {
public:
    /// Of processor time, after which the work counts as hung. It takes seconds, also under the sanitizers.
    static constexpr int HangSeconds = 180;

    /// The work fails by throwing. It may leave by _exit() itself, to skip the destructors of statics.
    explicit Process(const std::function<void()>& work);
    Process(Process&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// From inside the work: it counts as hung after that much more processor time, in place of what was left.
    static void AllowProcessorTime(int seconds);
    /// From inside the work: memory beyond this fails to be had, so that an absurd size crashes the work alone and not
    /// the machine. Not under AddressSanitizer, which lays out more than that before it starts.
    static void LimitMemory(std::size_t bytes);

    /// Waits for the work, and throws a CommandFailure if it failed.
    static void Run(const std::function<void()>& work);
    /// Waits until some process has ended, and leaves it for Finish().
    static pid_t AwaitAny();

    pid_t Id() const { return id; }
    bool HasEnded() const;
    /// Waits for the end, and says what went wrong, if anything: "failed", "hung"...
    std::optional<std::string> Finish();
    static constexpr std::string_view Hung = "hung";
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
