#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace purrlark {

/// An output that lets a test hear the mix. Commands run at once, and sound advances only while it is recorded.
class Loopback final : public AudioOutput {
public:
    static constexpr int SampleRate = Mixer::LoopbackRate;

    /// The next ticks' worth of sound, left and right in turn. Full scale is 1, and nothing is limited or clipped.
    std::vector<float> Record(int ticks);

private:
    void Accept(Command command) override { command(mixer); }

    Mixer mixer{Mixer::Device::Loopback};
};

} // namespace purrlark
