#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace purrlark {

/// The player's sound device. It is opened, and every recording is decoded, on a thread of its own, so that neither
/// delays a frame and a slow frame never starves the music. Without a device there is one warning, then silence.
class Speakers final : public AudioOutput {
public:
    Speakers();
    ~Speakers();

private:
    void Accept(Command command) override;
    /// The thread may not log, so its complaints wait for the next command.
    void LogComplaints();

    // On the thread.
    void Serve(const std::stop_token& stop);
    std::vector<Command> AwaitCommands(const std::stop_token& stop, bool hasStreamsToFeed);
    void Attempt(const std::function<void()>& action);

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::vector<Command> commands;
    std::vector<std::string> complaints;
    std::jthread thread;
};

} // namespace purrlark
