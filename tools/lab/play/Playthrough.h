#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace purrlark {

class Driver;

/// How the lab's player plays, beyond what the level's file says.
struct PlayRules {
    /// Replaces the level's moves, or in time mode its seconds.
    std::optional<int> limit;
    /// The pause before each move in time mode: about a person's, so that the clock is fair to people.
    float thinkSeconds = 2;
    /// Takes the predicted score in place of playing final mode out.
    bool skipsFinalMode = false;
    /// Where a picture of each stuck or broken board goes; empty for none.
    std::filesystem::path shotsFolder;
};

/// One game of one level. It travels between processes as plain bytes.
struct Playthrough {
    int level = 0;
    std::uint64_t seed = 0;

    bool won = false;
    bool stuck = false;
    bool broken = false;
    int errors = 0;

    /// These are taken when the level is decided, before any final mode.
    int movesUsed = 0;
    double secondsUsed = 0;
    /// Moves, or in time mode seconds.
    int left = 0;
    int fewestMovesLeft = 0;
    int gotFromCoffee = 0;
    int reshuffles = 0;
    int foodLeft = 0;
    int scoreBeforeFinalMode = 0;
    /// With what final mode is predicted to add.
    int predictedScore = 0;

    int score = 0;
    int stars = 0;
    std::int64_t frames = 0;
    double cpuSeconds = 0;

    bool HasFault() const { return stuck || broken || errors > 0; }
};

/// Plays the level to its victory panel or its first offer to continue, and describes any fault on stderr. It changes
/// the game's switches for good.
Playthrough PlayOnce(Driver& driver, int level, std::uint64_t seed, const PlayRules& rules);

} // namespace purrlark
