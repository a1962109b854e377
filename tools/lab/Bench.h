#pragma once

#include <iosfwd>

#include "lab/Driver.h"

namespace purrlark {

struct BenchOptions {
    int level = 1;
    /// Without a window, frames are drawn by the processor at 540 x 960. With one, a frame's time includes any wait
    /// for the display.
    bool opensWindow = false;
    /// In place of the time that passes, which says little on a busy machine.
    bool countsProcessorTime = false;
    /// Measures only the processor's use on screens at rest, in the real window and in real time.
    bool measuresRest = false;
};

/// Prints one JSON object of timings in milliseconds, and of the most memory held after a tour of every city.
void PrintBench(const LabOptions& options, const BenchOptions& settings, std::ostream& output);

/// Prints one JSON object: for each screen at rest, the percent of one core that the program uses with frames painted
/// where they change, beside the same with every frame painted whole, and how many frames a second are shown.
void PrintRestBench(const LabOptions& options, const BenchOptions& settings, std::ostream& output);

} // namespace purrlark
