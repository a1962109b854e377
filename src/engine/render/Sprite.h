#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace purrlark {

/// What a nine-slice does not stretch, in design pixels.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

/// Names one picture of art/index.json. As cheap as a pointer and good for the whole run: its pixels are loaded only
/// when it is drawn. The default is no picture, which has no size and draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// An unknown name is a logged error, and gives no picture.
    explicit Sprite(std::string_view name);

    static bool Exists(std::string_view name);

    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return entry != &none; }

    const std::string& Name() const { return entry->name; }
    /// In design pixels.
    Vec2 Size() const { return entry->size; }
    Vec2 WorldSize() const;
    /// The point that sits on its object: (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 Pivot() const { return entry->pivot; }
    const Border& Borders() const { return entry->border; }
    /// Pixels of its file per design pixel.
    float Density() const { return entry->density; }

    /// Where it lies around its pivot when it is drawn at that size.
    Rect Bounds(Vec2 size) const { return {-(size * Pivot()), size - size * Pivot()}; }
    Rect Bounds() const { return Bounds(Size()); }

private:
    struct Entry {
        std::string name;
        Vec2 size;
        Vec2 pivot;
        Border border;
        float density = 1;
    };

    static const Entry* Find(std::string_view name);

    static const Entry none;
    const Entry* entry = &none;
};

} // namespace purrlark
