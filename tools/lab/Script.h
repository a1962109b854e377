#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "lab/Arguments.h"
#include "lab/Driver.h"

namespace purrlark {

struct Command {
    /// One word or several, none of which may be the start of another command's name.
    std::string name;
    std::function<void(Driver&, Arguments&)> run;
    /// It prepares the save, and so must come before any command that does not.
    bool isPreparation = false;
};

using Commands = std::vector<Command>;

/// Each of these is a file of its own.
Commands ScreenCommands();
Commands StateCommands();
Commands SaveCommands();
Commands BoardCommands();

/// One line, which must hold a command.
void RunCommand(Driver& driver, std::string_view line);

/// Obeys every line. The first that fails throws a CommandFailure that starts with its line number.
void RunScript(Driver& driver, std::istream& script);

/// The program's `run`: a file, or "-" for the standard input.
void RunScriptFile(const std::string& file, const LabOptions& options);

} // namespace purrlark
