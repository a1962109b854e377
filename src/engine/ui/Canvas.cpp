/*
 * Builds the scaled root object of an interface, and keeps a group's clip in step with its
 * rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiRect.h"

namespace purrlark {

Canvas::Canvas(int sortingOrder) : RenderGroup(sortingOrder) {
    isPixelSpace = true;
}

Object& Canvas::Create(std::string name, int sortingOrder, Object* parent) {
    Object& object = Object::Create(std::move(name), parent);
    object.SetScale(1 / Camera::PixelsPerUnit);
    object.Add<UiRect>(Camera::ScreenSize);
    object.Add<Canvas>(sortingOrder);
    return object;
}

void RectClip::Prepare() {
    // Without a rectangle the clip stays as it was.
    if (const auto* rect = object().Get<UiRect>()) {
        clip = rect->Area();
    }
}

} // namespace purrlark
