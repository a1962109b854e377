#pragma once

#include <memory>

#include "engine/render/backend/Painter.h"

struct SDL_Window;

namespace purrlark {

/// Paints into a letterboxed part of a window, which must outlive it.
class WindowPainter : public Painter {
public:
    /// Uses the graphics card where there is one, and the processor otherwise.
    static std::unique_ptr<WindowPainter> For(SDL_Window& window);

    /// Fits the picture to the window's present size. Call it before each frame.
    void Fit();
    Vec2 Size() const override { return viewport.Size(); }
    /// After the window's contents were lost, as when it is exposed: the next frame is shown whole.
    virtual void RepaintAll() = 0;

    /// From a share of the window's width and height to design pixels, both from the top left.
    Vec2 ToDesign(Vec2 shareOfWindow) const;

protected:
    /// In the display's own pixels.
    virtual Vec2 OutputSize() const = 0;

    /// Where the picture lies in the window, in whole pixels from the top left.
    Rect viewport{{0, 0}, {1, 1}};
};

} // namespace purrlark
