/*
 * Runs the mixer on a thread of its own, so that opening a device or decoding a file never holds
 * up the caller. Commands go to that thread and complaints come back, both under one mutex.
 * Complaints are logged by the thread that sends commands, at its next command or at the end.
 */
#include "engine/audio/Speakers.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace purrlark {
namespace {

constexpr std::chrono::milliseconds RefillPeriod{100};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a device OpenAL, and ALSA beneath it, print a screenful. Setting ALSOFT_LOGLEVEL brings that back.
void HushSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) {
        return;
    }
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Never closed: OpenAL loads the same copy later, and the handler must still be in it.
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY)) {
        using SetHandler = int (*)(decltype(&IgnoreAlsaError));
        if (const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(IgnoreAlsaError);
        }
    }
}

} // namespace

Speakers::Speakers() {
    // Before the thread starts, as that opens the device and sets off the messages.
    HushSoundLibraries();
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

Speakers::~Speakers() {
    thread.request_stop();
    // Joined before the last look at the complaints, so that none can come after it. Commands not
    // yet taken by then are dropped.
    thread.join();
    LogComplaints();
}

void Speakers::Accept(Command command) {
    {
        const std::scoped_lock lock(mutex);
        // The lock ends with this block, because LogComplaints() takes the same mutex.
        commands.push_back(std::move(command));
    }
    wakeUp.notify_one();
    LogComplaints();
}

void Speakers::LogComplaints() {
    std::unique_lock lock(mutex);
    const auto lines = std::exchange(complaints, {});
    // Released before logging, so that slow output does not hold up the sound thread.
    lock.unlock();
    for (const std::string& line : lines) {
        Log::Warning("{}", line);
    }
}

void Speakers::Serve(const std::stop_token& stop) {
    // Made, used and destroyed on this thread. If it cannot be opened, the loop still takes
    // commands and throws them away, or they would pile up.
    std::optional<Mixer> mixer;
    Attempt([&] { mixer.emplace(Mixer::Device::Speakers); });
    while (!stop.stop_requested()) {
        const std::vector<Command> batch = AwaitCommands(stop, mixer && !mixer->IsPaused());
        if (mixer) {
            for (const Command& command : batch) {
                // Each has its own attempt, so a missing file does not lose the commands behind
                // it.
                Attempt([&] { command(*mixer); });
            }
            mixer->Refill();
        }
    }
}

std::vector<AudioOutput::Command> Speakers::AwaitCommands(const std::stop_token& stop, bool hasStreamsToFeed) {
    const auto hasCommands = [this] { return !commands.empty(); };
    std::unique_lock lock(mutex);
    if (hasStreamsToFeed) {
        // Returns at a command, a stop or the end of the period, so the batch may be empty.
        // Without streams to feed there is no period, and the thread sleeps until it is needed.
        wakeUp.wait_for(lock, stop, RefillPeriod, hasCommands);
    } else {
        wakeUp.wait(lock, stop, hasCommands);
    }
    return std::exchange(commands, {});
}

void Speakers::Attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        complaints.emplace_back(error.what());
    }
}

} // namespace purrlark
