#pragma once

#include <iosfwd>

#include "lab/Driver.h"

namespace purrlark {

/// Prints one JSON object of timings in milliseconds. Frames are drawn by the processor, at 540 x 960.
void PrintBench(const LabOptions& options, int levelIndex, std::ostream& output);

} // namespace purrlark
