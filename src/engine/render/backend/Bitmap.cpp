/*
 * Reads, writes and reshapes pictures in memory. Load() and From() end in Premultiply(), and
 * Halved() counts on that when it mixes pixels: a fully transparent one then adds no colour of its
 * own.
 */
#include "engine/render/backend/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

#include "engine/render/backend/Sdl.h"

namespace purrlark {
namespace {

/// Shares the bitmap's pixels.
SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    // The surface only points at the pixels, so the bitmap must outlive it.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                  bitmap.width * 4, SDL_PIXELFORMAT_ABGR8888),
               "make a picture");
}

void Premultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (const std::uint32_t alpha = pixel >> 24; alpha != 0xff) {
            // Stretches 0 to 255 over 0 to 256, the scale of MixPixels(): alpha 128 gives a share
            // of 129, and a red of 200 becomes 100. The mix scales alpha too, so the old one is
            // put back.
            pixel = (MixPixels(0, pixel, alpha + (alpha >> 7)) & 0x00ffffff) | alpha << 24;
        }
    }
}

} // namespace

Bitmap::Bitmap(int columns, int rows, std::uint32_t fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

// Not by way of an SDL surface: a city's map is 22 MiB, and that would be a second copy of it.
Bitmap Bitmap::Load(const std::filesystem::path& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&image, png_image_free);
    if (png_image_begin_read_from_file(&image, png.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        // A row stride of 0 means rows without gaps, as Row() expects.
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0) {
            Premultiply(bitmap);
            return bitmap;
        }
    }
    // Either failed read ends here, with libpng's reason in the message.
    throw std::runtime_error(fmt::format("cannot read {}: {}", png.string(), image.message));
}

void Bitmap::Save(const std::filesystem::path& png) const {
    const auto surface = SurfaceOver(const_cast<Bitmap&>(*this));
    if (IMG_SavePNG(surface.get(), png.c_str()) != 0) {
        ThrowSdlError("write " + png.string());
    }
}

Bitmap Bitmap::From(SDL_Surface* surface) {
    const auto source = Own(surface, "make a picture");
    Bitmap bitmap(source->w, source->h);
    // Copies colour and alpha as they are; blending would multiply by alpha here, and
    // Premultiply() would do it again.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) {
        ThrowSdlError("convert a picture");
    }
    Premultiply(bitmap);
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up, and the last column or row is then mixed with itself: 5 wide becomes 3,
    // the third from column 4 alone.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = Row(2 * y);
        const std::uint32_t* lower = Row(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            half.Row(y)[x] =
                MixPixels(MixPixels(upper[2 * x], upper[right], 128), MixPixels(lower[2 * x], lower[right], 128), 128);
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        const std::uint32_t* row = Row(std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, larger.Row(y) + 1);
        larger.Row(y)[0] = row[0];
        larger.Row(y)[width + 1] = row[width - 1];
    }
    return larger;
}

void Bitmap::MakeGrey() {
    for (std::uint32_t& pixel : pixels) {
        // The weights add up to 256, so white stays at 255 and a premultiplied grey does not
        // exceed its alpha.
        const std::uint32_t light = ((pixel & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel >> 16 & 0xff) * 29) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        // Replaces what was there and does not clip: the source must fit inside at (x, y).
        std::copy_n(source.Row(row), source.width, Row(y + row) + x);
    }
}

} // namespace purrlark
