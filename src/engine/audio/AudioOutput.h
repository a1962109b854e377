#pragma once

#include <functional>
#include <utility>

namespace purrlark {

class Mixer;

/// Where sound goes: Speakers for a player, Loopback for a test. There is at most one. With none the game is silent
/// and plays exactly the same, because nothing is ever read back from it. Main thread only.
class AudioOutput {
public:
    using Command = std::function<void(Mixer&)>;

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Commands run in order, perhaps later and on another thread: capture by value.
    template <class Callable>
    static void Send(Callable&& command) {
        if (current != nullptr) {
            current->Accept(std::forward<Callable>(command));
        }
    }

    /// Holds every sound where it is.
    static void SetPaused(bool isPaused);

protected:
    AudioOutput() { current = this; }
    ~AudioOutput() { current = nullptr; }

private:
    virtual void Accept(Command command) = 0;

    static inline AudioOutput* current = nullptr;
};

} // namespace purrlark
