/*
 * Turns the command line into a single call of a lab command. Each Add function declares one
 * subcommand, whose options write straight into structs that RunLabCommands owns and whose
 * callback hands those structs to the code that does the work. CLI11 reads the options first and
 * then runs the callback, both inside app.parse, so the structs are filled when the work starts.
 * Failures travel up as exceptions to RunLabCommands, which turns them into a message and an exit
 * code.
 */
#include "lab/LabCommands.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "engine/core/Log.h"
#include "lab/Bench.h"
#include "lab/Script.h"
#include "lab/abuse/Abuse.h"
#include "lab/check/ContentCheck.h"
#include "lab/play/Balance.h"
#include "lab/play/Play.h"

namespace purrlark {
namespace {

constexpr int Failed = 1;
constexpr int BadUsage = 2;

/// These may stand before the command or after it.
CLI::App& WithCommonOptions(CLI::App& command, LabOptions& options) {
    // The check reads the text as a signed number, so it refuses anything below zero and also the
    // upper half of what the unsigned seed could hold. An option that is not given leaves its
    // field at the default.
    command.add_option("--seed", options.seed, "The seed of all chance (default 1)")
        ->check(CLI::Range(std::int64_t{0}, INT64_MAX));
    command.add_option("--content", options.content, "A folder whose files replace the shipped ones")
        ->check(CLI::ExistingDirectory);
    return command;
}

// The app owns the subcommand, so the reference stays valid after the Add function has returned.
// Every command gets its own --seed and --content, bound to the same fields as those of the app.
CLI::App& AddCommand(CLI::App& app, LabOptions& options, const std::string& name, const std::string& description) {
    return WithCommonOptions(*app.add_subcommand(name, description), options);
}

void AddRun(CLI::App& app, LabOptions& options) {
    CLI::App& run = AddCommand(app, options, "run", "Starts the game and obeys a script");
    const CLI::Option* file = run.add_option("FILE", "The script, or - for the standard input")->required();
    run.add_option("--data-dir", options.dataDir, "Where saves live (default: a fresh temporary folder)");
    // CLI11 keeps a copy of this function until the parse, when AddRun has long returned. It may
    // hold options by reference only because RunLabCommands owns them.
    const auto setNow = [&options](const std::string& text) {
        const auto now = DateTime::Parse(text);
        // The throw leaves options.now as it was. It comes while the options are still being read,
        // so the script is not opened, and the exit code is 2.
        options.now = now ? *now : throw UsageError("--now: \"" + text + "\" is not like 2030-03-10T11:15:00");
    };
    run.add_option_function<std::string>("--now", setNow, "The wall clock at the start");
    run.add_flag("--window", options.opensWindow, "Plays in the real window, which paints every frame");
    // The pointer is captured by value, because the local variable is gone when the callback runs;
    // the option it points to belongs to the app. The file name is read from it only then, after
    // the parse has filled it in.
    run.callback([file, &options] { RunScriptFile(file->as<std::string>(), options); });
}

// The text goes through ParseLevelList while the options are read, so a callback finds
// games.levels already filled.
void AddLevelList(CLI::App& command, PlayOptions& games) {
    const auto setLevels = [&games](const std::string& text) { games.levels = ParseLevelList(text); };
    command.add_option_function<std::string>("--levels", setLevels, "Such as 1-270,1001")->required();
}

// The options that play and balance have in common. Both commands, and difficulty too, write into
// the same PlayOptions, which cannot mix them up because only one command runs in a process.
void AddGameOptions(CLI::App& command, PlayOptions& games) {
    AddLevelList(command, games);
    command.add_option("--runs", games.runs, "Games of each level")->required()->check(CLI::Range(1, 1'000'000));
    // hardware_concurrency() gives 0 when it cannot tell, and the maximum turns that into one job.
    // This has to be set before the parse, so that a --jobs on the command line replaces it.
    games.jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    command.add_option("--jobs", games.jobs, "Games at a time (default: one for each core)")->check(CLI::Range(1, 256));
    command.add_option("--limit", games.rules.limit, "Moves or seconds, in place of the level's own")
        ->check(CLI::Range(1, 9000));
    command.add_option("--think", games.rules.thinkSeconds, "Seconds before each move in time mode (default 2)")
        ->check(CLI::Range(0.0f, 30.0f));
}

void AddPlay(CLI::App& app, LabOptions& options, PlayOptions& games) {
    CLI::App& play = AddCommand(app, options, "play", "Lets the bot play levels, and prints a line for each");
    AddGameOptions(play, games);
    play.add_flag("--skip-final-mode", games.rules.skipsFinalMode, "Takes the predicted score instead");
    play.add_flag("--records", games.printsRecords, "Also prints a line for each game");
    play.add_option("--shots", games.rules.shotsFolder, "A folder for pictures of stuck and broken boards")
        ->check(CLI::ExistingDirectory);
    // Results go to std::cout, while Report writes failures to std::cerr, so the two can be
    // redirected apart.
    play.callback([&options, &games] { PrintPlay(options, games, std::cout); });
}

void AddBalance(CLI::App& app, LabOptions& options, PlayOptions& games, BalanceAim& aim) {
    CLI::App& balance = AddCommand(app, options, "balance", "Works out limits and stars from the bot's games");
    AddGameOptions(balance, games);
    // Optional for play, but required here. This must follow AddGameOptions, since get_option
    // throws for an option that has not been added yet.
    balance.get_option("--limit")->required();
    balance.add_option("--win-percent", aim.winPercent, "How often the bot should win")
        ->required()
        ->check(CLI::Range(1, 100));
    balance.add_option("--least", aim.leastLimit, "The fewest moves or seconds to give")->check(CLI::Range(0, 9000));
    balance.callback([&options, &games, &aim] { PrintBalance(options, games, aim, std::cout); });
}

void AddDifficulty(CLI::App& app, LabOptions& options, PlayOptions& games) {
    CLI::App& difficulty = AddCommand(app, options, "difficulty", "Prints the difficulty score of levels");
    AddLevelList(difficulty, games);
    difficulty.callback([&options, &games] { PrintDifficulty(options, games.levels, std::cout); });
}

void AddBench(CLI::App& app, LabOptions& options, BenchOptions& settings) {
    CLI::App& bench = AddCommand(app, options, "bench", "Measures frame times, level loading and memory");
    bench.add_option("--level", settings.level, "The level that the bot plays (default 1)")->check(CLI::PositiveNumber);
    // Sets the bench's own flag and not options.opensWindow, which is what the same flag of the
    // run command sets.
    bench.add_flag("--window", settings.opensWindow, "Draws in the real window");
    bench.add_flag("--cpu", settings.countsProcessorTime, "Counts the processor's time, for a busy machine");
    bench.add_flag("--rest", settings.measuresRest, "Measures the processor's use at rest, in the real window");
    // Both functions take the same arguments, so --rest only picks which of them is called.
    bench.callback(
        [&options, &settings] { (settings.measuresRest ? PrintRestBench : PrintBench)(options, settings, std::cout); });
}

void AddAbuse(CLI::App& app, LabOptions& options, AbuseOptions& settings) {
    CLI::App& abuse = AddCommand(app, options, "abuse", "Mistreats the game at random, and fails if it breaks");
    // AbuseKinds() is called while the command is being declared, and so on every start of the
    // lab, whichever command is then run.
    abuse.add_option("KIND", settings.kind, "What to do to it")->required()->check(CLI::IsMember(AbuseKinds()));
    abuse.add_option("--rounds", settings.rounds, "Each takes the next seed (default 1)")->check(CLI::PositiveNumber);
    abuse.add_option("--actions", settings.actions, "In each round (default 500)")->check(CLI::PositiveNumber);
    abuse.add_option("--jobs", settings.jobs, "Rounds at a time (default 1)")->check(CLI::Range(1, 256));
    abuse.add_flag("--script", settings.printsScript, "Prints what is done, as a script for run");
    abuse.callback([&options, &settings] { RunAbuse(options, settings, std::cout); });
}

void AddSweep(CLI::App& app, LabOptions& options, SweepOptions& settings) {
    CLI::App& sweep =
        AddCommand(app, options, "sweep", "Damages every file in every way, and counts how the game bore it");
    sweep.add_option("KIND", settings.kind, "The files")->required()->check(CLI::IsMember({"saves", "content"}));
    sweep.add_option("--jobs", settings.jobs, "Runs at a time (default 3)")->check(CLI::Range(1, 256));
    sweep.add_option("--every", settings.every, "Only every so many runs (default 1)")->check(CLI::PositiveNumber);
    sweep.add_option("--only", settings.only, "Only the files whose path holds this");
    sweep.add_flag("--cells", settings.listsCells, "Prints each run and how it ended");
    sweep.callback([&options, &settings] { RunSweep(options, settings, std::cout); });
}

// Unlike the other commands, this one does its work in the callback itself. CheckContent takes no
// arguments, so the folder given with --content has to be set before it is called.
void AddCheck(CLI::App& app, LabOptions& options) {
    AddCommand(app, options, "check", "Validates all content, and lists its faults").callback([&options] {
        Content::SetOverrideFolder(options.content);
        // What the game warns of is listed below as a fault, once.
        Log::SetThreshold(Log::Severity::Error);
        const std::vector<std::string> faults = CheckContent();
        for (const std::string& fault : faults) {
            std::cout << fault << '\n';
        }
        // Comes after the loop, so the whole list is printed before the command fails. Three
        // faults give three lines on std::cout, then "faults in the content: 3" on std::cerr and
        // exit code 1.
        if (!faults.empty()) {
            throw CommandFailure("faults in the content: " + std::to_string(faults.size()));
        }
    });
}

int Report(const std::exception& error, int exitCode) {
    std::cerr << "purrlark-lab: " << error.what() << '\n';
    return exitCode;
}

} // namespace

/// A command's callback fails by throwing: a UsageError for bad arguments, anything else for exit code 1.
int RunLabCommands(int argc, char** argv) {
    // The options and callbacks of the app hold references to these structs. They are declared
    // before it, so they are destroyed after it.
    LabOptions options;
    PlayOptions games;
    BalanceAim aim;
    BenchOptions bench;
    AbuseOptions abuse;
    SweepOptions sweep;
    CLI::App app("Runs Purrlark as fast as it can, without a window unless asked.", "purrlark-lab");
    // A command line that names no command is an error of CLI11's own, and ends in exit code 2.
    WithCommonOptions(app, options).require_subcommand(1);
    AddRun(app, options);
    AddPlay(app, options, games);
    AddBalance(app, options, games, aim);
    AddDifficulty(app, options, games);
    AddBench(app, options, bench);
    AddAbuse(app, options, abuse);
    AddSweep(app, options, sweep);
    AddCheck(app, options);

    try {
        // The chosen command runs inside this call, so the 0 is returned only when its callback
        // has come back without throwing.
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help is thrown as well, and its type is a kind of CLI::Error, so it must
        // be caught before that one. app.exit prints the help text and returns 0.
        return app.exit(help);
    } catch (const CLI::Error& error) {
        return Report(error, BadUsage);
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so it needs its own handler ahead of the general
        // one, which would return 1.
        return Report(error, BadUsage);
    } catch (const std::exception& error) {
        return Report(error, Failed);
    }
}

} // namespace purrlark
