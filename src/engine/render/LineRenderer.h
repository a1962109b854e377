#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace purrlark {

/// How a band looks from its first point to its last. Widths are in design pixels.
struct LineStyle {
    /// Stretched along the band, its x axis from start to end. None gives plain colour.
    Sprite sprite;
    float startWidth = 10;
    float endWidth = 10;
    Color startColor;
    Color endColor;

    void Draw(DrawList& list, std::span<const Vec2> worldPoints) const;
};

/// A band through points of the world, wherever its own object is.
class LineRenderer : public Renderer {
public:
    LineStyle style;
    std::vector<Vec2> points;

    void Draw(DrawList& list) override { style.Draw(list, points); }
};

} // namespace purrlark
