#include "lab/Process.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/storage/BackgroundSaves.h"
#include "lab/Failures.h"

namespace purrlark {
namespace {

/// Leaves the parent's objects on the stack alone, but does let the leak checker have its look.
[[noreturn]] void WorkAndExit(const std::function<void()>& work) {
    Process::AllowProcessorTime(Process::HangSeconds);
    int exitCode = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        exitCode = EXIT_FAILURE;
    }
    std::exit(exitCode);
}

/// The child has only the thread that forked it, so the thread that writes saves must not be in the middle of one, nor
/// hold its lock. Both then go on with a writer of their own.
pid_t Fork() {
    const bool savesInBackground = BackgroundSaves::Stop();
    std::fflush(nullptr);
    const pid_t id = fork();
    if (savesInBackground) {
        BackgroundSaves::Start();
    }
    return id >= 0 ? id : throw std::system_error(errno, std::generic_category(), "fork");
}

} // namespace

Process::Process(const std::function<void()>& work) : id(Fork()) {
    if (id == 0) {
        WorkAndExit(work);
    }
}

Process::~Process() {
    Kill();
}

void Process::AllowProcessorTime(int seconds) {
    const itimerval limit{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

void Process::LimitMemory(std::size_t bytes) {
#ifndef __SANITIZE_ADDRESS__
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    setrlimit(RLIMIT_AS, &limit);
#else
    (void)bytes;
#endif
}

void Process::Run(const std::function<void()>& work) {
    if (const auto fault = Process(work).Finish()) {
        throw CommandFailure("the game " + *fault);
    }
}

pid_t Process::AwaitAny() {
    siginfo_t ended{};
    if (waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT) != 0) {
        throw std::system_error(errno, std::generic_category(), "waitid");
    }
    return ended.si_pid;
}

bool Process::HasEnded() const {
    siginfo_t ended{};
    return waitid(P_PID, id, &ended, WEXITED | WNOWAIT | WNOHANG) != 0 || ended.si_pid != 0;
}

std::optional<std::string> Process::Finish() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGVTALRM ? std::string(Hung)
                                             : fmt::format("crashed ({})", strsignal(WTERMSIG(status)));
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS ? std::nullopt : std::optional<std::string>("failed");
}

void Process::Kill() {
    if (id != 0) {
        kill(id, SIGKILL);
        Finish();
    }
}

} // namespace purrlark
