/*
 * Reads UTC from the system clock, or from a stored start plus the real tick time once a
 * simulation is set. That optional start is the only state, and its presence also makes the
 * conversion to local time return its argument unchanged.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace purrlark {
namespace {

/// What the simulated clock would have read at tick zero.
std::optional<DateTime> simulatedStart;

DateTime UnixEpoch() {
    return *DateTime::FromFields(1970, 1, 1);
}

} // namespace

DateTime Clock::UtcNow() {
    if (simulatedStart) {
        return *simulatedStart + TimeSpan::FromSeconds(Time::RealNow());
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch() + TimeSpan{std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()};
}

DateTime Clock::ToLocal(DateTime utc) {
    const std::time_t seconds = (utc - UnixEpoch()).milliseconds / 1000;
    std::tm local{};
    if (simulatedStart || localtime_r(&seconds, &local) == nullptr) {
        return utc;
    }
    // The offset is in seconds, positive east of UTC: one hour ahead adds 3,600,000 milliseconds.
    return utc + TimeSpan{local.tm_gmtoff * 1000};
}

bool Clock::IsSimulated() {
    return simulatedStart.has_value();
}

void Clock::Simulate(DateTime now) {
    // Ticks already counted are taken off: 10 seconds in, noon is kept as 11:59:50.
    simulatedStart = now - TimeSpan::FromSeconds(Time::RealNow());
}

} // namespace purrlark
