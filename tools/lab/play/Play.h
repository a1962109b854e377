#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "lab/Driver.h"
#include "lab/play/Playthrough.h"

namespace purrlark {

struct PlayOptions {
    std::vector<int> levels;
    int runs = 1;
    int jobs = 1;
    PlayRules rules;
    /// Prints a line for each game before its level's line.
    bool printsRecords = false;
};

/// Reads "1-270,1001". Throws a UsageError.
std::vector<int> ParseLevelList(std::string_view text);

/// Throws a UsageError for a level that has no file.
void RequireLevels(const std::vector<int>& levels);

/// Plays in worker processes, each forked from the same freshly started game; a result depends only on its level and
/// seed. Hands over each level's runs, in order, as soon as they are all in. It starts the game itself, so no other may
/// be running.
void PlayLevels(const LabOptions& lab, const PlayOptions& options,
                const std::function<void(const std::vector<Playthrough>&)>& onLevel);

/// The program's `play`. Throws a CommandFailure at the end when any run had a fault.
void PrintPlay(const LabOptions& lab, const PlayOptions& options, std::ostream& out);

} // namespace purrlark
