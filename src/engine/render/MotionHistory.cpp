/*
 * Keeps positions in order of time and answers for a moment between two of them by interpolation.
 */
#include "engine/render/MotionHistory.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace purrlark {

void MotionHistory::Record(double time, Vec2 position, float span) {
    if (!samples.empty() && samples.back().time >= time) {
        samples.back().position = position;
        return;
    }
    // After a rest the move began a tick ago, not when the rest did.
    if (!samples.empty() && time - samples.back().time > 4 * Time::Step) {
        samples.push_back({time - Time::Step, samples.back().position});
    }
    samples.push_back({time, position});
    // The newest sample older than the span stays, so its far end can still be interpolated: at
    // time 10 with a span of 1, samples at 8.5, 8.9 and 9.1 lose only the first.
    while (samples.size() > 1 && samples[1].time < time - span) {
        samples.pop_front();
    }
}

Vec2 MotionHistory::At(double time) const {
    const auto next = std::ranges::upper_bound(samples, time, {}, &Sample::time);
    if (next == samples.begin()) {
        return next->position;
    }
    const Sample& last = *(next - 1);
    if (next == samples.end()) {
        return last.position;
    }
    return Lerp(last.position, next->position, static_cast<float>((time - last.time) / (next->time - last.time)));
}

} // namespace purrlark
