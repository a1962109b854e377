#pragma once

#include <deque>

#include "engine/core/Math.h"

namespace purrlark {

/// Where something has lately been, for what it leaves behind.
class MotionHistory {
public:
    /// Keeps one place per moment, and forgets what is older than `span` seconds.
    void Record(double time, Vec2 position, float span);
    void Clear() { samples.clear(); }
    bool IsEmpty() const { return samples.empty(); }

    /// Must not be empty. Before the first record and after the last, it stood still.
    Vec2 At(double time) const;

private:
    struct Sample {
        double time;
        Vec2 position;
    };

    std::deque<Sample> samples;
};

} // namespace purrlark
