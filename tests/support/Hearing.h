#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

#include "engine/audio/Loopback.h"

/// Measures of what a Loopback has recorded.
namespace purrlark {

inline float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The amplitude of one frequency in the left channel.
inline double Strength(std::span<const float> samples, double hertz) {
    const std::size_t frames = samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / Loopback::SampleRate;
        sum += std::polar(1.0, phase) * static_cast<double>(samples[2 * frame]);
    }
    return 2 * std::abs(sum) / static_cast<double>(frames);
}

} // namespace purrlark
