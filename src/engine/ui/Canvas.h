#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace purrlark {

/// The root of an interface, and one sorting group. Below it local units are design pixels, y up, with the origin in
/// the middle of the 1080 x 1920 screen; Object::Position() is still in world units.
class Canvas : public RenderGroup {
public:
    explicit Canvas(int sortingOrder);

    /// An object with a canvas and the rectangle of the screen. A parent must be unscaled.
    static Object& Create(std::string name, int sortingOrder, Object* parent = nullptr);
};

/// Nothing on or below its object is drawn or touched outside that object's rectangle.
class RectClip : public RenderGroup {
public:
    void Prepare() override;
};

} // namespace purrlark
