/*
 * Decodes a text, breaks it into lines and looks for the largest scale, going down in small steps,
 * at which it fits its box. Widths are measured in units of the text's size, so it is the
 * available width that changes with the scale and lines are broken afresh at each step. Place()
 * then turns the chosen lines into glyph positions in design pixels. Lines are views into the
 * decoded string and must not outlive it.
 */
#include "engine/ui/TextLayout.h"

#include <limits>

#include "engine/render/Font.h"
#include "engine/ui/Utf8.h"

namespace purrlark {
namespace {

constexpr float ShrinkStep = 0.04f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

using Line = std::u32string_view;

/// Like all measures here, in units of the text's size.
float Advance(Line line, std::size_t index) {
    // The last character of a line has no neighbour to kern with, so the space or line feed at a
    // break has no effect.
    const float kerning = index + 1 < line.size() ? Font::Kerning(line[index], line[index + 1]) : 0;
    return Font::Advance(line[index]) + kerning;
}

float WidthOf(Line line) {
    float width = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        width += Advance(line, index);
    }
    return width;
}

/// Breaks at spaces only, and never before a dash: a word that is too long makes the text shrink.
std::vector<Line> BreakLines(Line text, float maxWidth) {
    const auto wordEnd = [&](std::size_t from) {
        const std::size_t end = std::min(text.find_first_of(U" \n", from), text.size());
        // Moves the end to the space behind the dash, so "a — b" can only break after the dash.
        return text.substr(end).starts_with(U" — ") ? end + 2 : end;
    };
    std::vector<Line> lines;
    // The test is <= so that an empty text, or one ending in a line feed, still gives a last empty
    // line. ExtentOf() relies on there being at least one.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = wordEnd(start);
        // The first word is taken whatever its width, and more are added while they fit. A line
        // feed ends the line because only a space continues the loop.
        while (end < text.size() && text[end] == U' ' &&
               WidthOf(text.substr(start, wordEnd(end + 1) - start)) <= maxWidth) {
            end = wordEnd(end + 1);
        }
        lines.push_back(text.substr(start, end - start));
        // Skips the one space or line feed at which the line broke.
        start = end + 1;
    }
    return lines;
}

/// As many lines as BreakLines() gives, but of even length, so that no word is left on a line by itself.
std::vector<Line> BalanceLines(Line text, float maxWidth) {
    std::vector<Line> lines = BreakLines(text, maxWidth);
    // Narrows the lines by one text size at a time, down to half the width, and keeps the last
    // result that needs no extra line. An infinite width fails the test at once, as it is not
    // greater than its own half.
    for (float width = maxWidth - 1; lines.size() > 1 && width > maxWidth / 2; --width) {
        std::vector<Line> narrower = BreakLines(text, width);
        if (narrower.size() > lines.size()) {
            break;
        }
        lines = std::move(narrower);
    }
    return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines, const TextStyle& style) {
    float width = 0;
    for (const Line line : lines) {
        width = std::max(width, WidthOf(line));
    }
    // The first line counts as 1 and each further one as the spacing: three lines at 1.25 are 3.5
    // high.
    return {width, 1 + static_cast<float>(lines.size() - 1) * style.lineSpacing};
}

void Place(TextLayout& layout, const std::vector<Line>& lines, const TextStyle& style, const Rect& box) {
    const float size = style.size * layout.scale;
    const auto leftFor = [&](float width) { return Lerp(box.min.x, box.max.x - width, ShareOf(style.horizontal)); };
    const Vec2 extent = ExtentOf(lines, style) * size;
    const Vec2 corner{leftFor(extent.x), Lerp(box.max.y - extent.y, box.min.y, ShareOf(style.vertical))};
    layout.bounds = {corner, corner + extent};

    // Capitals are centred in their line, which is what the eye takes for centred.
    float baseline = layout.bounds.max.y - size * (1 + Font::CapHeight()) / 2;
    for (const Line line : lines) {
        // Each line is aligned by its own width, while the bounds use the widest.
        float x = leftFor(WidthOf(line) * size);
        for (std::size_t index = 0; index < line.size(); ++index) {
            layout.glyphs.push_back({line[index], {x, baseline}});
            x += Advance(line, index) * size;
        }
        baseline -= style.lineSpacing * size;
    }
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const std::optional<Rect>& box) {
    const std::u32string characters = DecodeUtf8(text);
    const Vec2 room = box ? box->Size() : Vec2{Unlimited, Unlimited};
    TextLayout layout;
    // The last step lands on minScale itself: with 0.9 the scales tried are 1, 0.96, 0.92 and 0.9.
    for (;; layout.scale = std::max(layout.scale - ShrinkStep, style.minScale)) {
        const float size = style.size * layout.scale;
        // A box 440 wide holds 10 units at size 44, and 12.5 once the scale is 0.8.
        const float width = style.wraps ? room.x / size : Unlimited;
        const auto lines = BreakLines(characters, width);
        const Vec2 extent = ExtentOf(lines, style) * size;
        layout.fits = extent.x <= room.x && extent.y <= room.y;
        // At the smallest scale the text is placed even if it spills out, with `fits` left false.
        if (layout.fits || layout.scale <= style.minScale) {
            Place(layout, style.horizontal == Align::Middle ? BalanceLines(characters, width) : lines, style,
                  box.value_or(Rect{}));
            return layout;
        }
    }
}

} // namespace purrlark
