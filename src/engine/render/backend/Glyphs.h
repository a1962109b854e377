#pragma once

#include "engine/core/Math.h"
#include "engine/render/backend/Bitmap.h"

namespace purrlark {

/// A character in white. Empty for one that leaves no ink.
struct GlyphPicture {
    Bitmap bitmap;
    /// In pixels from the pen, y up.
    Rect bounds;
};

/// Both measures are in pixels.
GlyphPicture RasteriseGlyph(char32_t character, int size, float outline);

} // namespace purrlark
