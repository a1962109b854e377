#pragma once

namespace purrlark {

/// The measures of the game's one typeface, in units of its size: multiply them by the size of the text.
/// The first call opens the font file, so lay text out when it is drawn rather than when it is set.
struct Font {
    /// From the baseline up to the top of a capital letter.
    static float CapHeight();

    /// How far the pen moves after a character, and the correction to that between two of them.
    static float Advance(char32_t character);
    static float Kerning(char32_t left, char32_t right);
};

} // namespace purrlark
