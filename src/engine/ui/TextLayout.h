#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace purrlark {

/// Where each character of a text goes.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Vec2 pen;
    };

    /// Without a box nothing wraps or shrinks, and the text is aligned to the origin.
    static TextLayout Of(std::string_view text, const TextStyle& style, const std::optional<Rect>& box);

    std::vector<Glyph> glyphs;
    /// The share of the style's size at which it is set.
    float scale = 1;
    Rect bounds;
    bool fits = true;
};

} // namespace purrlark
