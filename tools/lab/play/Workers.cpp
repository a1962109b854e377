/*
 * Each batch of games runs in a forked child that writes its results down a pipe, one fixed-size
 * record per game. The parent polls the pipes, stores each record at the batch's next index and
 * takes anything short of a full record as the end of that child. If games are left over, the one
 * in progress is marked as lost and a new child carries on after it. Finish has to follow the last
 * Start, or batches still running are not delivered.
 */
#include "lab/play/Workers.h"

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace purrlark {
namespace {

/// Of processor time. A game takes a fraction of a second, also under the sanitizers.
constexpr int HangSeconds = 60;

// A write this small reaches the other end of a pipe whole.
static_assert(std::is_trivially_copyable_v<Playthrough> && sizeof(Playthrough) <= PIPE_BUF);

int Checked(int result, const char* call) {
    return result >= 0 ? result : throw std::system_error(errno, std::generic_category(), call);
}

} // namespace

void Workers::Start(std::vector<Playthrough> games) {
    while (running >= limit) {
        AwaitAny();
    }
    Fork(jobs.emplace_back(Job{std::move(games)}));
}

void Workers::Finish() {
    while (running > 0) {
        AwaitAny();
    }
}

void Workers::Fork(Job& job) {
    std::array<int, 2> ends{};
    Checked(pipe(ends.data()), "pipe");
    job.process.emplace([&] {
        close(ends[0]);
        Work(job, ends[1]);
    });
    // The child's copy must be the only write end left, here and in children forked later, or its
    // exit would not show as the end of the pipe.
    close(ends[1]);
    job.pipe = ends[0];
    ++running;
}

/// Leaves without destructors, which would take the parent's temporary folder with them.
void Workers::Work(const Job& job, int pipe) const {
    Guarded([&] {
        for (std::size_t index = job.played; index < job.games.size(); ++index) {
            Process::AllowProcessorTime(HangSeconds);
            const Playthrough result = play(job.games[index]);
            Checked(static_cast<int>(write(pipe, &result, sizeof result)), "write");
        }
    });
    _exit(0);
}

void Workers::AwaitAny() {
    std::vector<pollfd> pipes;
    std::vector<Job*> waiting;
    for (Job& job : jobs) {
        if (job.pipe >= 0) {
            pipes.push_back({.fd = job.pipe, .events = POLLIN});
            waiting.push_back(&job);
        }
    }
    if (const int ready = poll(pipes.data(), pipes.size(), -1); errno != EINTR) {
        Checked(ready, "poll");
    }
    for (std::size_t index = 0; index < pipes.size(); ++index) {
        if (pipes[index].revents != 0) {
            Receive(*waiting[index]);
        }
    }
    // Only finished batches at the front are delivered, so one that ends early waits for those
    // started before it.
    for (; !jobs.empty() && jobs.front().pipe < 0; jobs.pop_front()) {
        std::ranges::for_each(jobs.front().games, deliver);
    }
}

void Workers::Receive(Job& job) {
    if (Playthrough result; read(job.pipe, &result, sizeof result) == sizeof result) {
        job.games.at(job.played++) = result;
        return;
    }
    close(std::exchange(job.pipe, -1));
    --running;
    const std::optional<std::string> fault = job.process->Finish();

    // If a batch of five crashes in its third game, played is 2 here: the third is marked as lost,
    // played becomes 3 and the next child starts with the fourth.
    if (job.played < job.games.size()) {
        Playthrough& lost = job.games[job.played++];
        lost.stuck = fault == Process::Hung;
        lost.errors = lost.stuck ? 0 : 1;
        fmt::print(stderr, "level {}, seed {}: the game {}\n", lost.level, lost.seed, lost.stuck ? "hung" : "crashed");
    }
    if (job.played < job.games.size()) {
        Fork(job);
    }
}

} // namespace purrlark
