#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

// Arithmetic on four premultiplied pixels at once, in the compiler's portable vector types.

namespace purrlark {

using FourPixels = std::uint32_t __attribute__((vector_size(16)));
using FourInts = std::int32_t __attribute__((vector_size(16)));
using FourFloats = float __attribute__((vector_size(16)));
using TwoHalves = std::uint64_t __attribute__((vector_size(16)));

inline bool IsZero(FourPixels pixels) {
    return (TwoHalves(pixels)[0] | TwoHalves(pixels)[1]) == 0;
}

/// Clamps to between 0 and `most`, and drops the fraction. What is not a number gives 0.
inline FourInts Within(FourFloats values, float most) {
    values = values > 0 ? values : 0;
    return __builtin_convertvector(values < most ? values : most, FourInts);
}

/// The lanes beyond `count` read as opaque white.
inline FourPixels LoadPixels(const std::uint32_t* from, int count) {
    if (count < 4) {
        return FourPixels{from[0], count > 1 ? from[1] : ~0u, count > 2 ? from[2] : ~0u, ~0u};
    }
    FourPixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

inline void StorePixels(std::uint32_t* to, int count, FourPixels pixels) {
    if (count == 4) {
        std::memcpy(to, &pixels, sizeof pixels);
        return;
    }
    for (int lane = 0; lane < 3; ++lane) {
        if (lane < count) {
            to[lane] = pixels[lane];
        }
    }
}

/// The pixels at `offset` from each place, and their right-hand neighbours.
inline std::pair<FourPixels, FourPixels> LoadPairs(const std::array<const std::uint32_t*, 4>& places, int offset) {
    const auto pair = [&](std::size_t lane) {
        std::uint64_t both = 0;
        std::memcpy(&both, places[lane] + offset, sizeof both);
        return both;
    };
    const auto first = FourPixels(TwoHalves{pair(0), pair(1)});
    const auto second = FourPixels(TwoHalves{pair(2), pair(3)});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

/// At each of four places, a grey texel and its right-hand neighbour, each its grey in its low byte and its alpha in
/// its high one, the first in the low half of the lane.
inline FourPixels LoadGreyPairs(const std::array<const std::uint16_t*, 4>& places, int offset) {
    const auto pair = [&](std::size_t lane) {
        std::uint32_t both = 0;
        std::memcpy(&both, places[lane] + offset, sizeof both);
        return both;
    };
    return FourPixels{pair(0), pair(1), pair(2), pair(3)};
}

/// Four pixels with each channel widened to 16 bits, which leaves it room to be multiplied.
struct Channels {
    using Lanes = std::uint16_t __attribute__((vector_size(16)));

    Channels(Lanes even, Lanes odd) : redBlue(even), greenAlpha(odd) {}
    explicit Channels(FourPixels pixels) : Channels(Lanes(pixels) & 0xff, Lanes(pixels) >> 8) {}

    /// Gives each pixel's factor to both of its lanes.
    static Lanes Spread(FourPixels factors) { return Lanes(factors | factors << 16); }

    FourPixels Pixels() const { return FourPixels(redBlue | greenAlpha << 8); }

    Lanes redBlue;
    Lanes greenAlpha;
};

/// Lane by lane, `share` of 256 comes from the second.
inline Channels::Lanes Mix(Channels::Lanes from, Channels::Lanes to, Channels::Lanes share) {
    return ((from << 8) + (to - from) * share) >> 8;
}

inline Channels Mix(Channels a, Channels b, Channels::Lanes share) {
    return {Mix(a.redBlue, b.redBlue, share), Mix(a.greenAlpha, b.greenAlpha, share)};
}

inline FourPixels Tint(FourPixels pixels, FourPixels colors) {
    const Channels a(pixels);
    const Channels b(colors);
    return Channels(a.redBlue * (b.redBlue + 1) >> 8, a.greenAlpha * (b.greenAlpha + 1) >> 8).Pixels();
}

/// Lets `back` show through as far as `front` is transparent. Added light stops at white.
inline FourPixels Behind(FourPixels back, FourPixels front) {
    const Channels::Lanes left = Channels::Spread(256 - (front >> 24));
    const auto add = [left](Channels::Lanes far, Channels::Lanes near) {
        const Channels::Lanes sum = near + (far * left >> 8);
        return (sum | -(sum >> 8)) & 0xff;
    };
    const Channels far(back);
    const Channels near(front);
    return Channels(add(far.redBlue, near.redBlue), add(far.greenAlpha, near.greenAlpha)).Pixels();
}

} // namespace purrlark
