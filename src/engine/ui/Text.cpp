/*
 * Draws a string from a cached layout. Layout() compares the text, style and rectangle with those
 * of the last layout and makes a new one only when they differ, counting each. RememberLook() and
 * LooksAsRemembered() compare that count, not the glyphs, to tell whether the look has changed.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiRect.h"

namespace purrlark {

void Text::Replace(std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at any position, so the loop would never end.
    if (placeholder.empty()) {
        return;
    }
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

const TextLayout& Text::Layout() {
    const auto* rect = object().Get<UiRect>();
    const auto box = rect != nullptr ? std::optional(rect->Area()) : std::nullopt;
    // laidOutText starts without a value, which differs even from an empty string, so the first
    // call does make a layout.
    if (laidOutText != text || laidOutStyle != style || laidOutBox != box) {
        layout = TextLayout::Of(text, style, box);
        ++layouts;
        laidOutText = text;
        laidOutStyle = style;
        laidOutBox = box;
    }
    return layout;
}

// Draw() has just laid it out.
void Text::RememberLook() {
    rememberedLayout = layouts;
    rememberedOutline = showsOutline;
}

bool Text::LooksAsRemembered() {
    // Brings the count up to date first; otherwise a changed field would go unnoticed until the
    // next draw.
    Layout();
    return rememberedLayout == layouts && rememberedOutline == showsOutline;
}

void Text::Draw(DrawList& list) {
    const TextLayout& placed = Layout();
    const auto pass = [&](Color ink, float outline, float drop) {
        for (const auto& glyph : placed.glyphs) {
            if (glyph.character != U' ') {
                list.Glyph(glyph.character, glyph.pen - Vec2{0, drop * placed.scale}, style.size * placed.scale, ink,
                           outline * placed.scale);
            }
        }
    };
    // Each pass covers the whole text before the next begins, so one letter's outline can't cover
    // its neighbour's face. The shadow is the outline pass, moved down.
    if (showsOutline && style.shadow > 0) {
        pass(style.outlineColor, style.outline, style.shadow);
    }
    if (showsOutline && style.outline > 0) {
        pass(style.outlineColor, style.outline, 0);
    }
    // The typeface's boldest cut looks thin inside an outline, so there the letters are thickened too.
    pass(style.color, std::min(style.outline * 0.18f, style.size * 0.02f), 0);
}

} // namespace purrlark
