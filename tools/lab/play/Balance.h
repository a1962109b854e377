#pragma once

#include <iosfwd>
#include <vector>

#include "lab/play/Play.h"

namespace purrlark {

struct BalanceAim {
    int winPercent = 0;
    /// A lesson gets this many moves or seconds even when the bot needs fewer.
    int leastLimit = 0;
};

/// The program's `balance`. The bot plays with the options' limit, which should be generous, and the balancing tool
/// turns its victories into the limit with which it wins about the aimed share of all its games, and into stars.
/// Throws a CommandFailure when a game had a fault or a level was never won.
void PrintBalance(const LabOptions& lab, PlayOptions options, const BalanceAim& aim, std::ostream& out);

/// The program's `difficulty`: each level's difficulty score.
void PrintDifficulty(const LabOptions& lab, const std::vector<int>& levels, std::ostream& out);

} // namespace purrlark
