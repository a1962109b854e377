#pragma once

#include "engine/core/DateTime.h"

namespace purrlark {

/// The wall clock: the machine's, until Simulate() replaces it.
class Clock {
public:
    /// Local time.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);

    /// From here on the clock reads `now`, advances with the ticks and has no time zone.
    static void Simulate(DateTime now);
    static bool IsSimulated();
};

} // namespace purrlark
