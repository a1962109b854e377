/*
 * Measures and rasterises glyphs from one font file, opened on first use as two separate faces.
 * The measuring face stays at one large size, and its whole-pixel answers are divided by that
 * size. The drawing face is resized for each glyph, which is rendered in white, trimmed to its ink
 * and, if an outline is wanted, fattened. Bounds travel with the picture throughout, in pixels
 * from the pen with y up.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/render/backend/Glyphs.h"
#include "engine/render/backend/Sdl.h"
#include "engine/storage/Content.h"

namespace purrlark {
namespace {

/// So large that measures in whole pixels are as good as exact.
constexpr int MeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Two faces are needed because setting a size changes the face itself: drawing a glyph with the
// measuring face would falsify every later measure.
struct Faces {
    Faces() : measuring(Open()), drawing(Open()) {}

    // The fonts must be closed before the library shuts down. Left to themselves, the members
    // would go only after this body had run.
    ~Faces() {
        measuring.reset();
        drawing.reset();
        TTF_Quit();
    }

    static Face Open() {
        const auto file = Content::Locate("fonts/Comfortaa-Bold.ttf");
        // The first face starts the library and the second finds it running. If either step fails,
        // the pointer is null and the error is raised below.
        Face face(TTF_WasInit() != 0 || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), MeasuringSize) : nullptr,
                  TTF_CloseFont);
        if (!face) {
            ThrowSdlError("open " + file.string());
        }
        // Hinting would shift outlines to suit the pixel grid of one size, and measures taken at
        // 1000 would then fit other sizes less well.
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    Face measuring;
    Face drawing;
};

const Faces& OpenFaces() {
    static const Faces faces;
    return faces;
}

TTF_Font* Measuring() {
    return OpenFaces().measuring.get();
}

float ToShare(int pixels) {
    return static_cast<float>(pixels) / MeasuringSize;
}

/// Cuts away the empty margin but for one pixel, which lets the edge be filtered.
GlyphPicture Trimmed(const Bitmap& bitmap, Vec2 topLeft) {
    // The limits start inside out, so the first inked pixel sets all four, and a blank picture
    // such as a space is known by `right` still being -1.
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.Row(y)[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // One for counting both ends and two for the margin: ink in columns 4 to 9 is 6 wide and gets
    // 8.
    Bitmap ink(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) {
        std::copy(bitmap.Row(y) + left, bitmap.Row(y) + right + 1, ink.Row(y - top + 1) + 1);
    }
    // Bitmap rows run down while bounds run up. With the top at 50 and the last ink in row 49, the
    // ink ends at 0 and the margin at -1.
    const Vec2 min = topLeft + Vec2{static_cast<float>(left - 1), static_cast<float>(-bottom - 2)};
    const Vec2 size{static_cast<float>(ink.width), static_cast<float>(ink.height)};
    return {std::move(ink), {min, min + size}};
}

/// Sweeps a round, soft-edged brush over the ink. Unlike a stroke along the contours it leaves no gaps in tight
/// corners.
GlyphPicture Fattened(const GlyphPicture& glyph, float width) {
    const int radius = ToInt(std::ceil(width));
    const Bitmap& thin = glyph.bitmap;
    Bitmap fat(thin.width + 2 * radius, thin.height + 2 * radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const auto beyond = static_cast<float>(std::hypot(dx, dy) - width);
            // What the brush takes off the ink's cover at this offset: nothing within the width,
            // all of it from one pixel beyond. With a width of 2.5, an offset of 3 takes off 127.
            const auto gap = static_cast<int>(std::max(beyond, 0.0f) * 255);
            for (int y = 0; gap < 255 && y < thin.height; ++y) {
                std::uint32_t* row = fat.Row(y + radius + dy) + radius + dx;
                for (int x = 0; x < thin.width; ++x) {
                    const int cover = std::max(static_cast<int>(thin.Row(y)[x] >> 24) - gap, 0);
                    // The strongest cover wins rather than the sum, so overlapping strokes don't
                    // harden the soft edge. The multiplication repeats the cover in all four
                    // bytes, which is white already multiplied by its alpha.
                    row[x] = std::max(row[x], static_cast<std::uint32_t>(cover) * 0x01010101);
                }
            }
        }
    }
    const Vec2 margin = Vec2{1, 1} * static_cast<float>(radius);
    return {std::move(fat), {glyph.bounds.min - margin, glyph.bounds.max + margin}};
}

} // namespace

float Font::CapHeight() {
    int top = 0;
    TTF_GlyphMetrics32(Measuring(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return ToShare(top);
}

float Font::Advance(char32_t character) {
    static std::unordered_map<char32_t, int> advances;
    // A new entry starts at zero and keeps that if the font can't measure the character, so the
    // lookup is not tried again.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        TTF_GlyphMetrics32(Measuring(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    }
    return ToShare(entry->second);
}

float Font::Kerning(char32_t left, char32_t right) {
    return ToShare(TTF_GetFontKerningSizeGlyphs32(Measuring(), left, right));
}

GlyphPicture RasteriseGlyph(char32_t character, int size, float outline) {
    TTF_Font* face = OpenFaces().drawing.get();
    // Set every time, since the previous glyph may have left another size behind.
    TTF_SetFontSize(face, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255});
    if (surface == nullptr) {
        return {};
    }
    // The surface is one line of text, widened for ink that reaches left of the pen or above the line.
    const Vec2 topLeft{static_cast<float>(std::min(left, 0)), static_cast<float>(std::max(top, TTF_FontAscent(face)))};
    const GlyphPicture glyph = Trimmed(Bitmap::From(surface), topLeft);
    return outline > 0 && !glyph.bitmap.pixels.empty() ? Fattened(glyph, outline) : glyph;
}

} // namespace purrlark
