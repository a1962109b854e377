#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "lab/Driver.h"

namespace purrlark {

struct AbuseOptions {
    /// One of AbuseKinds().
    std::string kind;
    int rounds = 1;
    int jobs = 1;
    /// Of the monkey, in each round.
    int actions = 500;
    /// Prints every command that the monkey gives.
    bool printsScript = false;
};

/// One round: a process, a seed and an empty data folder of its own. It fails by throwing or by crashing.
struct AbuseRound {
    LabOptions game;
    /// Empty too, and apart from the data folder.
    std::filesystem::path scratch;
    int actions = 0;
    bool printsScript = false;
};

/// Random touches, back, minimising and jumps of the clock. Returns the actions made, fewer if they quit the game.
int AbuseTouches(const AbuseRound& round);
/// Kills a game that is saving, and checks what it left. Returns 1 if that was half a file, else 0.
int AbuseKills(const AbuseRound& round);
/// Spoils one save file, the cloud save or the remote configuration, then plays. Returns the faults put in.
int AbuseDamage(const AbuseRound& round);
/// Spoils one file of the content, each seed the next one, and plays where the game reads it. Returns the faults put
/// in.
int AbuseContent(const AbuseRound& round);
/// Plays on a data folder that is full or read-only. Returns the writes that failed.
int AbuseDisk(const AbuseRound& round);

/// The newest level of a player who meets that content file: its own level, or one in its city. Others are read
/// everywhere, and get a player well along.
int NewestLevelFor(const std::string& path);

/// Leaves in the round's data folder the files of a player well along, who has played for `days` days, keeps a save in
/// the cloud and has not taken a fridge, with an offer in the remote configuration of the scratch folder's content.
/// Returns the round as it goes on: on that content, a little after those days.
AbuseRound LiveWellAlong(const AbuseRound& round, int days);

/// The saves in and below a data folder, sorted: its JSON files, less the hidden folders where the game keeps the last
/// good copy of each.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder);

std::vector<std::string> AbuseKinds();

struct SweepOptions {
    /// "saves" or "content".
    std::string kind;
    int jobs = 3;
    /// Only every so many cells, and only the files whose path holds this text.
    int every = 1;
    std::string only;
    /// Prints each cell and its class.
    bool listsCells = false;
};

/// Damages every file in every way, one at a time, each a run of the game that reaches the map and plays where the file
/// is read, and prints how many runs crashed, hung, logged an error, took the damage in silence or told of it.
void RunSweep(const LabOptions& lab, const SweepOptions& options, std::ostream& output);

/// Runs the rounds with seeds from `lab.seed` up, and prints their totals. Each that fails prints how to replay it, and
/// then this throws a CommandFailure. The game must not have run in this process.
void RunAbuse(const LabOptions& lab, const AbuseOptions& options, std::ostream& output);

} // namespace purrlark
