#include "lab/play/Workers.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace purrlark {
namespace {

/// A game takes a fraction of a second, also under the sanitizers.
constexpr rlimit CpuSecondsLimit{.rlim_cur = 120, .rlim_max = 125};

template <class Result>
Result Checked(Result result, const char* call) {
    return result >= 0 ? result : throw std::system_error(errno, std::generic_category(), call);
}

double SecondsOf(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// Leaves without destructors, which would take the parent's temporary folder with them.
[[noreturn]] void Work(const std::function<Playthrough()>& play, int pipe) {
    static_assert(std::is_trivially_copyable_v<Playthrough>);
    setrlimit(RLIMIT_CPU, &CpuSecondsLimit);
    bool isSent = false;
    Guarded([&] {
        const Playthrough result = play();
        isSent = write(pipe, &result, sizeof result) == sizeof result;
    });
    _exit(isSent ? 0 : 1);
}

} // namespace

void Workers::Start(const Playthrough& blank, const std::function<Playthrough()>& play) {
    while (running >= limit) {
        AwaitAny();
    }
    std::array<int, 2> ends{};
    Checked(pipe(ends.data()), "pipe");
    const pid_t process = Checked(fork(), "fork");
    if (process == 0) {
        Work(play, ends[1]);
    }
    close(ends[1]);
    jobs.push_back({blank, process, ends[0]});
    ++running;
}

void Workers::Finish() {
    while (running > 0) {
        AwaitAny();
    }
}

void Workers::AwaitAny() {
    std::vector<pollfd> pipes;
    std::vector<Job*> waiting;
    for (Job& job : jobs) {
        if (!job.isDone) {
            pipes.push_back({.fd = job.pipe, .events = POLLIN});
            waiting.push_back(&job);
        }
    }
    if (const int ready = poll(pipes.data(), pipes.size(), -1); ready < 0 && errno != EINTR) {
        Checked(ready, "poll");
    }
    for (std::size_t index = 0; index < pipes.size(); ++index) {
        if (pipes[index].revents != 0) {
            Collect(*waiting[index]);
            --running;
        }
    }
    for (; !jobs.empty() && jobs.front().isDone; jobs.pop_front()) {
        deliver(jobs.front().result);
    }
}

void Workers::Collect(Job& job) {
    Playthrough sent;
    const bool hasResult = read(job.pipe, &sent, sizeof sent) == sizeof sent;
    close(job.pipe);
    int status = 0;
    rusage usage{};
    Checked(wait4(job.process, &status, 0, &usage), "wait4");

    if (hasResult) {
        job.result = sent;
    } else {
        job.result.stuck = WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU;
        job.result.errors = job.result.stuck ? 0 : 1;
        fmt::print(stderr, "level {}, seed {}: the game {}\n", job.result.level, job.result.seed,
                   job.result.stuck ? "hung" : "crashed");
    }
    job.result.cpuSeconds = SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
    job.isDone = true;
}

} // namespace purrlark
