/*
 * Runs commands from a single line, a stream or a script file. Obey takes the command's name off
 * the front of its line, launches the game unless the command is a preparation, lets the command
 * read the rest, and fails if words are left over.
 */
#include "lab/Script.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "engine/core/Time.h"

namespace purrlark {
namespace {

const Command& TakeCommand(Arguments& line) {
    // Built once and kept, so the reference returned stays valid.
    static const std::vector tables{ScreenCommands(), StateCommands(), SaveCommands(), BoardCommands()};
    for (const Commands& table : tables) {
        for (const Command& command : table) {
            if (line.Take(command.name)) {
                return command;
            }
        }
    }
    throw CommandFailure(fmt::format("unknown command \"{}\"", line.Rest()));
}

void Obey(Driver& driver, Arguments line) {
    const Command& command = TakeCommand(line);
    if (!command.isPreparation) {
        // Called for each such command, not just the first, so it must bear being repeated.
        driver.Launch();
    } else if (Time::Frame() > 0) {
        throw CommandFailure(fmt::format("\"{}\" must come before the game has started", command.name));
    }
    command.run(driver, line);
    if (!line.IsEmpty()) {
        throw CommandFailure(fmt::format("\"{}\" is more than \"{}\" takes", line.Rest(), command.name));
    }
}

} // namespace

void RunCommand(Driver& driver, std::string_view line) {
    Obey(driver, Arguments(line));
}

void RunScript(Driver& driver, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // A line without words is skipped but still counted, so the number in a failure
            // matches the file.
            if (const Arguments arguments(line); !arguments.IsEmpty()) {
                Obey(driver, arguments);
            }
        } catch (const std::exception& failure) {
            throw CommandFailure(fmt::format("line {}: {}", number, failure.what()));
        }
    }
}

void RunScriptFile(const std::string& file, const LabOptions& options) {
    std::ifstream stream;
    if (file != "-") {
        stream.open(file);
        // On Linux a folder opens as a stream and then gives no lines, which would pass for an
        // empty script.
        if (!stream || std::filesystem::is_directory(file)) {
            throw UsageError(fmt::format("cannot read the script \"{}\"", file));
        }
    }
    Driver driver(options);
    RunScript(driver, file == "-" ? std::cin : stream);
    // Starts the game even when the script held only preparations or nothing.
    driver.Launch();
}

} // namespace purrlark
