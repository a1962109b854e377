/*
 * Produces sound a tick at a time, refilling the streams before each stretch is mixed, so that
 * they have something to play however long the recording is.
 */
#include "engine/audio/Loopback.h"

namespace purrlark {

std::vector<float> Loopback::Record(int ticks) {
    // Two channels at 44100 a second make 1470 numbers a tick.
    constexpr std::size_t SamplesPerTick = 2 * SampleRate / 60;
    std::vector<float> samples(static_cast<std::size_t>(ticks) * SamplesPerTick);
    for (std::span<float> rest = samples; !rest.empty(); rest = rest.subspan(SamplesPerTick)) {
        mixer.Refill();
        mixer.Render(rest.first(SamplesPerTick));
    }
    return samples;
}

} // namespace purrlark
