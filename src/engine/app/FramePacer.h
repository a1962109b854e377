#pragma once

#include <algorithm>

#include "engine/core/Time.h"

namespace purrlark {

/// Turns the real time between frames into whole ticks.
class FramePacer {
public:
    /// After a stall the rest of the time is dropped: the game does not race to catch up.
    static constexpr int MostTicksAtOnce = 4;

    int TicksFor(double seconds) {
        owed = std::min(owed + seconds / Time::Step, static_cast<double>(MostTicksAtOnce));
        const int ticks = static_cast<int>(owed + Early);
        owed -= ticks;
        return ticks;
    }

    double SecondsToNextTick() const { return std::max(1 - owed, 0.0) * Time::Step; }

private:
    /// A tick may come this much of itself too soon, so that a display near 60 Hz gets exactly one a frame.
    static constexpr double Early = 0.25;

    double owed = 1;
};

} // namespace purrlark
