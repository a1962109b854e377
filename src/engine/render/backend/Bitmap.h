#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/backend/PixelAllocator.h"

struct SDL_Surface;

namespace purrlark {

/// Rows of pixels from the top. A pixel is 0xAABBGGRR with its alpha premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint32_t fill = 0);

    /// These throw when the file cannot be read or written.
    static Bitmap Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;
    /// Takes the surface over.
    static Bitmap From(SDL_Surface* surface);

    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    Bitmap Halved() const;
    /// With its edge repeated once all round, so that its neighbours in an atlas do not bleed into it.
    Bitmap Extruded() const;
    void MakeGrey();
    void Paste(const Bitmap& source, int x, int y);
};

/// Blends two pixels: `share` of 256 comes from the second.
constexpr std::uint32_t MixPixels(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    constexpr std::uint32_t Mask = 0x00ff00ff;
    const std::uint32_t redBlue = ((a & Mask) * (256 - share) + (b & Mask) * share) >> 8;
    const std::uint32_t greenAlpha = (a >> 8 & Mask) * (256 - share) + (b >> 8 & Mask) * share;
    return (redBlue & Mask) | (greenAlpha & ~Mask);
}

} // namespace purrlark
