/*
 * Draws a band through world points as two triangles per stretch, with width, colour and texture
 * following the share of the length covered so far.
 */
#include "engine/render/LineRenderer.h"

#include <array>

namespace purrlark {

void LineStyle::Draw(DrawList& list, std::span<const Vec2> worldPoints) const {
    std::vector<Vec2> path;
    float length = 0;
    for (const Vec2 worldPoint : worldPoints) {
        const Vec2 point = worldPoint * Camera::PixelsPerUnit;
        // Points within half a design pixel of the last one kept are dropped, so the length
        // divided by below is above zero once two remain.
        if (const float step = path.empty() ? 0 : Distance(path.back(), point); path.empty() || step > 0.5f) {
            path.push_back(point);
            length += step;
        }
    }
    if (path.size() < 2) {
        return;
    }

    list.UseWorldPixels();
    std::array<Vertex, 2> last;
    float covered = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = path[i == 0 ? 0 : i - 1];
        // An inner point heads from its predecessor to its successor, so both stretches share one
        // edge and join without a gap.
        const Vec2 heading = (path[std::min(i + 1, path.size() - 1)] - before).Normalized();
        covered += Distance(before, path[i]);
        const float t = Clamp01(covered / length);
        const Vec2 side = Vec2{-heading.y, heading.x} * (Lerp(startWidth, endWidth, t) / 2);
        const Color color = Lerp(startColor, endColor, t);
        const std::array edge{Vertex{path[i] - side, {t, 0}, color}, Vertex{path[i] + side, {t, 1}, color}};
        if (i > 0) {
            list.Triangles(sprite, std::array{last[0], last[1], edge[1], last[0], edge[1], edge[0]});
        }
        last = edge;
    }
}

} // namespace purrlark
