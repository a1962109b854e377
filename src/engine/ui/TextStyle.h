#pragma once

#include "engine/core/Color.h"

namespace purrlark {

enum class Align { Start, Middle, End };

/// The share of the spare room that lies before something aligned so.
constexpr float ShareOf(Align align) {
    return static_cast<float>(align) / 2;
}

/// Lengths are design pixels. The outline and the shadow shrink with a text that has to.
struct TextStyle {
    float size = 44;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0};
    /// How far a second outline is dropped below the first.
    float shadow = 0;
    /// Start is the left, and the top.
    Align horizontal = Align::Middle;
    Align vertical = Align::Middle;
    bool wraps = true;
    /// The share of `size` down to which it shrinks to fit its rectangle.
    float minScale = 0.6f;
    /// From one baseline to the next, in units of the size.
    float lineSpacing = 1.25f;

    bool operator==(const TextStyle&) const = default;

    constexpr TextStyle Sized(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        style.outline *= newSize / size;
        style.shadow *= newSize / size;
        return style;
    }

    constexpr TextStyle Colored(Color newColor) const {
        TextStyle style = *this;
        style.color = newColor;
        return style;
    }

    constexpr TextStyle Aligned(Align newHorizontal, Align newVertical = Align::Middle) const {
        TextStyle style = *this;
        style.horizontal = newHorizontal;
        style.vertical = newVertical;
        return style;
    }
};

} // namespace purrlark
