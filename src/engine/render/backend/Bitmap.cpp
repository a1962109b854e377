#include "engine/render/backend/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/backend/Sdl.h"

namespace purrlark {

Bitmap::Bitmap(int columns, int rows, std::uint32_t fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    return From(Own(IMG_Load(png.c_str()), "read " + png.string()).release());
}

void Bitmap::Save(const std::filesystem::path& png) const {
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width,
                                                                height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888),
                             "make a picture");
    if (IMG_SavePNG(surface.get(), png.c_str()) != 0) {
        ThrowSdlError("write " + png.string());
    }
}

Bitmap Bitmap::From(SDL_Surface* surface) {
    auto source = Own(surface, "make a picture");
    if (source->format->format != SDL_PIXELFORMAT_ABGR8888) {
        source = Own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ABGR8888, 0), "convert a picture");
    }
    Bitmap bitmap(source->w, source->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(source->pixels) + y * (source->pitch / 4);
        std::transform(row, row + bitmap.width, bitmap.Row(y), [](std::uint32_t pixel) {
            const std::uint32_t alpha = pixel >> 24;
            return (MixPixels(0, pixel, alpha + (alpha >> 7)) & 0x00ffffff) | alpha << 24;
        });
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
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
        const std::uint32_t light = ((pixel & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel >> 16 & 0xff) * 29) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(source.Row(row), source.width, Row(y + row) + x);
    }
}

} // namespace purrlark
