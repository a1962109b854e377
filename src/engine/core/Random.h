#pragma once

#include <cstdint>

namespace purrlark {

/// A small generator that gives the same numbers with every compiler and library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();

    /// From `min` up to but excluding `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to but excluding 1.
    float Value();

private:
    std::uint64_t state;
};

/// The source of all chance in play. Whatever only decorates uses Decoration(), so that drawing never changes a game.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static int Range(int min, int max) { return play.Range(min, max); }
    static float Range(float min, float max) { return play.Range(min, max); }
    static float Value() { return play.Value(); }

    static RandomSource& Play() { return play; }
    static RandomSource& Decoration() { return decoration; }

private:
    static inline RandomSource play{1};
    static inline RandomSource decoration{2};
};

} // namespace purrlark
