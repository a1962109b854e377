#pragma once

namespace purrlark {

/// The lab's command line, after the program's own name: `run FILE`, `play`, `abuse`, `bench`, `check`... The game's
/// own main() hands it over, so the lab drives the very program that players start. Returns the exit code: 1 for a
/// failed command, 2 for bad arguments.
int RunLabCommands(int argc, char** argv);

} // namespace purrlark
