#pragma once

#include "interface/sound/Sound.h"

namespace purrlark {

/// An effect waiting for its turn.
struct SoundWithTime {
    /// One that expires, asked for at that real time.
    SoundWithTime(Sound effect, double realTime) : sound(effect), time(realTime) {}
    /// One that is kept however long it waits.
    explicit SoundWithTime(Sound effect) : sound(effect), unscaled(true) {}

    Sound sound;
    double time = 0;
    bool unscaled = false;
};

} // namespace purrlark
