/*
 * Plays each requested level a number of times and passes its runs on as a group. PlayLevels
 * launches one game, hands batches of level and seed to Workers, and gathers the results until a
 * level is complete. PrintPlay builds on it, writing the records and summaries and counting the
 * faulty games.
 */
#include "lab/play/Play.h"

#include <ostream>
#include <ranges>

#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "engine/core/ParseNumber.h"
#include "engine/storage/Content.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "lab/play/Workers.h"

namespace purrlark {
namespace {

constexpr int HighestLevel = 99'999;
/// The first run has the lab's own seed, so any run can be replayed alone. Neighbouring seeds share no runs.
constexpr std::uint64_t SeedStride = 1'000'003;
/// A fresh process spends a game's worth of time on page faults, so it plays several.
constexpr std::size_t BatchSize = 20;

std::optional<int> ParseLevel(std::string_view text) {
    // A number out of range is treated like text that is no number at all.
    const auto level = ParseNumber<int>(text);
    return level && *level >= 0 && *level <= HighestLevel ? level : std::nullopt;
}

double Rounded(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

Json RecordOf(const Playthrough& run) {
    // The processor time is left out, as it may differ between two plays of the same seed.
    return {{"level", run.level},
            {"seed", run.seed},
            {"won", run.won},
            {"movesUsed", run.movesUsed},
            {"secondsUsed", Rounded(run.secondsUsed)},
            {"left", run.left},
            {"gotFromCoffee", run.gotFromCoffee},
            {"reshuffles", run.reshuffles},
            {"foodLeft", run.foodLeft},
            {"scoreBeforeFinalMode", run.scoreBeforeFinalMode},
            {"predictedScore", run.predictedScore},
            {"score", run.score},
            {"stars", run.stars}};
}

Json SummaryOf(const std::vector<Playthrough>& runs) {
    // Needs at least one run, because the type of the total is taken from the first.
    const auto sum = [&runs](auto field) {
        // The unary plus turns bool into int, so three victories add up to 3 and not to true.
        decltype(+(runs.front().*field)) total{};
        for (const Playthrough& run : runs) {
            total += run.*field;
        }
        return total;
    };
    return {{"level", runs.front().level},         {"runs", runs.size()},
            {"wins", sum(&Playthrough::won)},      {"stuck", sum(&Playthrough::stuck)},
            {"broken", sum(&Playthrough::broken)}, {"errors", sum(&Playthrough::errors)},
            {"frames", sum(&Playthrough::frames)}, {"cpuSeconds", Rounded(sum(&Playthrough::cpuSeconds))}};
}

} // namespace

std::vector<int> ParseLevelList(std::string_view text) {
    std::vector<int> levels;
    // "1-3,7" gives "1-3", moves start to 4, gives "7", moves it to 6 and stops. The test is <= so
    // that an empty text, or the nothing after a last comma, is still looked at as an item.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string_view item = text.substr(start, text.find(',', start) - start);
        start += item.size() + 1;
        const std::size_t dash = item.find('-');
        const auto first = ParseLevel(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : ParseLevel(item.substr(dash + 1));
        // A backward range such as "5-3" is refused. Levels named twice stay in the list twice.
        if (!first || !last || *last < *first) {
            throw UsageError(fmt::format("--levels: \"{}\" is not like 1-270,1001", text));
        }
        std::ranges::copy(std::views::iota(*first, *last + 1), std::back_inserter(levels));
    }
    return levels;
}

void RequireLevels(const std::vector<int>& levels) {
    for (const int level : levels) {
        // Level 0 passes without a look for its file.
        if (level > 0 && !Content::Exists(fmt::format("levels/Level_{}.json", level))) {
            throw UsageError(fmt::format("--levels: there is no level {}", level));
        }
    }
}

void PlayLevels(const LabOptions& lab, const PlayOptions& options,
                const std::function<void(const std::vector<Playthrough>&)>& onLevel) {
    Driver driver(lab);
    // Comes before the launch, so a wrong list is refused before the game starts.
    RequireLevels(options.levels);
    driver.Launch();
    // What one game saved, the next would read.
    DataFolder::Freeze();

    std::vector<Playthrough> levelRuns;
    // Of the Playthrough that comes in, only the level and seed count; it is a request, and
    // PlayOnce makes the result.
    const auto play = [&](const Playthrough& game) { return PlayOnce(driver, game.level, game.seed, options.rules); };
    Workers workers(options.jobs, play, [&](const Playthrough& run) {
        // Run 0 uses the lab's seed unchanged, so one run with the printed seed is the same game.
        if (run.HasFault()) {
            fmt::print(stderr, "to replay: play --levels {} --runs 1 --seed {}\n", run.level, run.seed);
        }
        levelRuns.push_back(run);
        // Only the number of runs tells where a level ends, so this relies on results arriving in
        // the order in which the games were handed out.
        if (std::ssize(levelRuns) == options.runs) {
            onLevel(std::exchange(levelRuns, {}));
        }
    });
    for (const int level : options.levels) {
        std::vector<Playthrough> batch;
        for (int run = 0; run < options.runs; ++run) {
            // With the lab's seed 1, the runs get 1, 1000004, 2000007 and so on.
            batch.push_back({.level = level, .seed = lab.seed + static_cast<std::uint64_t>(run) * SeedStride});
            // A batch never spans two levels: 50 runs go out as 20, 20 and 10.
            if (batch.size() == BatchSize || run + 1 == options.runs) {
                workers.Start(std::exchange(batch, {}));
            }
        }
    }
    // PrintPlay reads its count of faults right after this function returns, so all results must
    // be in by then.
    workers.Finish();
}

void PrintPlay(const LabOptions& lab, const PlayOptions& options, std::ostream& out) {
    std::ptrdiff_t faults = 0;
    PlayLevels(lab, options, [&](const std::vector<Playthrough>& runs) {
        if (options.printsRecords) {
            for (const Playthrough& run : runs) {
                out << RecordOf(run).dump() << '\n';
            }
        }
        // The line is flushed, so a reader gets each level's summary as soon as it is done.
        out << SummaryOf(runs).dump() << std::endl;
        faults += std::ranges::count_if(runs, &Playthrough::HasFault);
    });
    // Thrown only now, so that one faulty game does not cost the output of the other levels.
    if (faults > 0) {
        throw CommandFailure(fmt::format("{} of the games got stuck, broke or logged errors", faults));
    }
}

} // namespace purrlark
