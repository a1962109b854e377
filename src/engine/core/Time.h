#pragma once

#include <cstdint>

namespace purrlark {

/// Time as the game feels it. Both real and game time are counted in ticks, never read from the machine.
class Time {
public:
    /// The length of a tick in real seconds, and of a physics step in game seconds.
    static constexpr float Step = 1.0f / 60;

    /// Game seconds per real second. A change takes effect at the next tick.
    static inline float scale = 1;

    /// The game seconds that this tick covers: zero while paused.
    static float Delta() { return delta; }
    static constexpr float RealDelta() { return Step; }

    static double Now() { return gameTicks / 60; }
    static double RealNow() { return static_cast<double>(frame) / 60; }
    static std::int64_t Frame() { return frame; }

private:
    friend class World;

    static inline float delta = 0;
    static inline double gameTicks = 0;
    static inline std::int64_t frame = 0;
};

} // namespace purrlark
