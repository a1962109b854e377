/*
 * Steps a 64-bit state and scrambles it into integers, ranges and fractions, and derives both
 * shared generators from one seed.
 */
#include "engine/core/Random.h"

namespace purrlark {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, so nothing rounds up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

void Random::Seed(std::uint64_t seed) {
    RandomSource seeds(seed);
    play = RandomSource(seeds.Next());
    decoration = RandomSource(seeds.Next());
}

} // namespace purrlark
