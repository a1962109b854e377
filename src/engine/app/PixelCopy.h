#pragma once

#include <cstdint>
#include <cstring>

#include "engine/render/backend/FourPixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Copies of the painter's pixels to the window's. What is written there is read next by the display, not by the game,
// so it goes straight to memory where the processor allows: written through the cache, each line of the window would
// first be read from memory only to be overwritten whole.

namespace purrlark {

/// Copies `count` pixels that hold red in their lowest byte to ones that hold blue there.
inline void CopySwappingRedAndBlue(const std::uint32_t* from, std::uint32_t* to, int count) {
    const auto swapped = [](FourPixels pixels) {
        return (pixels & 0xff00ff00) | (pixels & 0xff) << 16 | (pixels >> 16 & 0xff);
    };
#if defined(__SSE2__)
    const auto storeOne = [&](int x) {
        _mm_stream_si32(reinterpret_cast<int*>(to + x), static_cast<int>(swapped(FourPixels{} + from[x])[0]));
    };
    int x = 0;
    // Four at a time must be written to a whole 16 bytes.
    for (; x < count && reinterpret_cast<std::uintptr_t>(to + x) % 16 != 0; ++x) {
        storeOne(x);
    }
    for (; x + 4 <= count; x += 4) {
        FourPixels pixels;
        std::memcpy(&pixels, from + x, sizeof pixels);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + x), reinterpret_cast<__m128i>(swapped(pixels)));
    }
    for (; x < count; ++x) {
        storeOne(x);
    }
#else
    for (int x = 0; x < count; x += 4) {
        const int many = count - x < 4 ? count - x : 4;
        StorePixels(to + x, many, swapped(LoadPixels(from + x, many)));
    }
#endif
}

/// After a round of copies, before the display is told of them: what went straight to memory is then all there.
inline void FinishCopies() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace purrlark
