#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>

#include "lab/play/Playthrough.h"

namespace purrlark {

/// Plays games in forked processes, so many at a time, and hands their results over in the order started. A process
/// that crashes counts as an error, and one that never finishes a tick as stuck.
class Workers {
public:
    Workers(int jobs, std::function<void(const Playthrough&)> onResult) : limit(jobs), deliver(std::move(onResult)) {}

    /// Waits for a free place first. `blank` stands in for the result if none comes.
    void Start(const Playthrough& blank, const std::function<Playthrough()>& play);
    void Finish();

private:
    struct Job {
        Playthrough result;
        pid_t process;
        int pipe;
        bool isDone = false;
    };

    void AwaitAny();
    static void Collect(Job& job);

    int limit;
    std::function<void(const Playthrough&)> deliver;
    std::deque<Job> jobs;
    int running = 0;
};

} // namespace purrlark
