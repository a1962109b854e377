#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "lab/Process.h"
#include "lab/play/Playthrough.h"

namespace purrlark {

/// Plays batches of games in forked processes, so many at a time, and hands the results over in the order started.
/// A game that crashes counts as an error and one that hangs as stuck; the rest of its batch goes to a new process.
class Workers {
public:
    using Player = std::function<Playthrough(const Playthrough&)>;
    using Receiver = std::function<void(const Playthrough&)>;

    Workers(int jobCount, Player player, Receiver receiver)
        : limit(jobCount), play(std::move(player)), deliver(std::move(receiver)) {}

    /// Each game names its level and seed. Waits for a free place first.
    void Start(std::vector<Playthrough> games);
    void Finish();

private:
    struct Job {
        std::vector<Playthrough> games;
        std::size_t played = 0;
        std::optional<Process> process;
        /// Negative once the job is done.
        int pipe = -1;
    };

    void Fork(Job& job);
    [[noreturn]] void Work(const Job& job, int pipe) const;
    void AwaitAny();
    void Receive(Job& job);

    int limit;
    Player play;
    Receiver deliver;
    std::deque<Job> jobs;
    int running = 0;
};

} // namespace purrlark
