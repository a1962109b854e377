/*
 * Builds the command line and turns the outcome into an exit code. The chosen command runs inside
 * parse(), from its callback, once its options have been written into the LabOptions that main
 * owns. Whatever goes wrong in parsing or in the command therefore arrives at the same catch
 * blocks.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "lab/Script.h"

namespace {

using namespace purrlark;

constexpr int Failed = 1;
constexpr int BadUsage = 2;

CLI::App& AddCommand(CLI::App& app, LabOptions& options, const std::string& name, const std::string& description) {
    CLI::App& command = *app.add_subcommand(name, description);
    // The options are bound by reference, so the LabOptions must live until parsing is over.
    command.add_option("--seed", options.seed, "The seed of all chance (default 1)")->check(CLI::NonNegativeNumber);
    command.add_option("--content", options.content, "A folder whose files replace the shipped ones")
        ->check(CLI::ExistingDirectory);
    return command;
}

void AddRun(CLI::App& app, LabOptions& options) {
    CLI::App& run = AddCommand(app, options, "run", "Starts the game and obeys a script");
    const CLI::Option* file = run.add_option("FILE", "The script, or - for the standard input")->required();
    run.add_option("--data-dir", options.dataDir, "Where saves live (default: a fresh temporary folder)");
    const auto setNow = [&options](const std::string& text) {
        const auto now = DateTime::Parse(text);
        options.now = now ? *now : throw UsageError("--now: \"" + text + "\" is not like 2030-03-10T11:15:00");
    };
    run.add_option_function<std::string>("--now", setNow, "The wall clock at the start");
    // The file name is read only when the callback runs; at this point nothing has been parsed.
    run.callback([file, &options] { RunScriptFile(file->as<std::string>(), options); });
}

int Report(const std::exception& error, int exitCode) {
    std::cerr << "purrlark-lab: " << error.what() << '\n';
    return exitCode;
}

} // namespace

/// A command's callback fails by throwing: a UsageError for bad arguments, anything else for exit code 1.
int main(int argc, char** argv) {
    LabOptions options;
    CLI::App app("Runs Purrlark without a window, as fast as it can.", "purrlark-lab");
    app.require_subcommand(1);
    AddRun(app, options);

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        // Asking for help also arrives as an exception. Success is a kind of CLI::Error, so it
        // must be caught first, or help would end with exit code 2.
        return app.exit(help);
    } catch (const CLI::Error& error) {
        return Report(error, BadUsage);
    } catch (const UsageError& error) {
        // Must stay ahead of the general handler, which would give bad arguments exit code 1.
        return Report(error, BadUsage);
    } catch (const std::exception& error) {
        return Report(error, Failed);
    }
}
