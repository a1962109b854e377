/*
 * Records where the object has been and draws a line through 16 points of that path, newest first.
 */
#include "engine/render/TrailRenderer.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace purrlark {

void TrailRenderer::OnMoved() {
    if (IsLive()) {
        history.Record(Time::Now(), object().Position(), seconds);
    }
}

void TrailRenderer::Draw(DrawList& list) {
    if (history.IsEmpty()) {
        return;
    }
    std::array<Vec2, 16> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Dividing by 15 puts the last point exactly the full time back.
        points[i] = history.At(Time::Now() - seconds * static_cast<float>(i) / (points.size() - 1));
    }
    style.Draw(list, points);
}

} // namespace purrlark
