#pragma once

#include "engine/core/Math.h"

namespace purrlark {

/// The one view, which never moves: 10 world units high and centred on the origin. Screen points are design pixels
/// from the bottom left corner, whatever the size of the window; viewport points run from 0 to 1.
struct Camera {
    static constexpr Vec2 ScreenSize{1080, 1920};
    static constexpr float PixelsPerUnit = 192;
    static constexpr Vec2 WorldSize = ScreenSize / PixelsPerUnit;
    static constexpr Rect WorldBounds{WorldSize * -0.5f, WorldSize * 0.5f};

    static constexpr Vec2 ScreenToWorld(Vec2 screen) { return (screen - ScreenSize / 2) / PixelsPerUnit; }
    static constexpr Vec2 WorldToScreen(Vec2 world) { return world * PixelsPerUnit + ScreenSize / 2; }
    static constexpr Vec2 WorldToViewport(Vec2 world) {
        return {world.x / WorldSize.x + 0.5f, world.y / WorldSize.y + 0.5f};
    }
};

} // namespace purrlark
