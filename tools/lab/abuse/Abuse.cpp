/*
 * Plays many rounds of one kind of abuse, each in a process of its own, and prints their totals.
 * RunAbuse starts rounds with successive seeds until `jobs` of them are running, then waits for
 * one to end before it starts the next. A round adds its count to a total shared between the
 * processes, and a fault comes back through Process::Finish and is printed with the command that
 * replays its seed.
 */
#include "lab/abuse/Abuse.h"

#include <fmt/core.h>

#include <array>
#include <list>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "lab/Process.h"

namespace purrlark {
namespace {

/// Far more than a round needs, and still room for the machine when a few rounds reach it side by side.
constexpr std::size_t RoundMemory = std::size_t{4} << 30;

struct Kind {
    std::string_view name;
    int (*play)(const AbuseRound&);
    /// What `play` returns the number of.
    const char* counted;
};

constexpr std::array Kinds{Kind{"touches", AbuseTouches, "actions"}, Kind{"kills", AbuseKills, "halfWritten"},
                           Kind{"damage", AbuseDamage, "faults"}, Kind{"content", AbuseContent, "faults"},
                           Kind{"disk", AbuseDisk, "failedWrites"}};

struct RunningRound {
    // The round is captured by reference though the caller then moves its seed on: the process
    // works on the memory as it was when it began.
    RunningRound(const Kind& kind, const AbuseRound& round, Shared<int>& total)
        : seed(round.game.seed), process([&] { total.Value() += Play(kind, round); }) {}

    int Play(const Kind& kind, AbuseRound round) const {
        round.game.dataDir = folder.Path() / "data";
        round.scratch = folder.Path() / "scratch";
        std::filesystem::create_directories(round.game.dataDir);
        std::filesystem::create_directories(round.scratch);
        Log::SetThreshold(round.printsScript ? Log::Severity::Warning : Log::Severity::Error);
        Process::LimitMemory(RoundMemory);
        const int count = kind.play(round);
        // A logged error fails the round even though play returned, and the throw keeps its count
        // out of the total.
        return Log::ErrorCount() == 0 ? count : throw CommandFailure("an error was logged");
    }

    std::uint64_t seed;
    /// Kept here, so that it goes however the round ends.
    TemporaryFolder folder;
    // Declared last, so that it begins once the folder exists and is destroyed before the folder
    // is removed.
    Process process;
};

std::string ReplayCommand(const LabOptions& lab, const AbuseOptions& options, std::uint64_t seed) {
    return fmt::format("purrlark-lab abuse {} --seed {} --actions {}{} --script", options.kind, seed, options.actions,
                       lab.content.empty() ? "" : " --content " + lab.content.string());
}

} // namespace

std::vector<std::string> AbuseKinds() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds) {
        names.emplace_back(kind.name);
    }
    return names;
}

void RunAbuse(const LabOptions& lab, const AbuseOptions& options, std::ostream& output) {
    const Kind& kind = *std::ranges::find(Kinds, options.kind, &Kind::name);
    Shared<int> total;
    int failed = 0;
    // A list, because each process's function refers to its own RunningRound, which must not move
    // in memory.
    std::list<RunningRound> running;

    const auto awaitOne = [&] {
        const pid_t ended = Process::AwaitAny();
        const auto round = std::ranges::find(running, ended, [](const auto& each) { return each.process.Id(); });
        if (const auto fault = round->process.Finish()) {
            ++failed;
            fmt::print(stderr, "seed {} {}; replay it with: {}\n", round->seed, *fault,
                       ReplayCommand(lab, options, round->seed));
        }
        running.erase(round);
    };

    AbuseRound round{.game = lab, .actions = options.actions, .printsScript = options.printsScript};
    for (int started = 0; started < options.rounds; ++started, ++round.game.seed) {
        // With 2 jobs, the third round starts when either of the first two has ended. There must
        // be at least 1 job, or this would wait with nothing running.
        if (std::ssize(running) == options.jobs) {
            awaitOne();
        }
        running.emplace_back(kind, round, total);
    }
    while (!running.empty()) {
        awaitOne();
    }

    const Json totals{{"rounds", options.rounds}, {"failed", failed}, {kind.counted, total.Value().load()}};
    output << (options.printsScript ? "# " : "") << DumpJson(totals, JsonStyle::Compact) << '\n';
    if (failed > 0) {
        throw CommandFailure(fmt::format("{} of {} rounds failed", failed, options.rounds));
    }
}

} // namespace purrlark
