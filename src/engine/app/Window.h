#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

union SDL_Event;

namespace purrlark {

class Application;

/// The player's window: feeds the application its input, ticks it in step with the real clock and shows its frames.
class Window {
public:
    /// Throws, with a line fit for the player, when there is no display.
    Window(Application& game, const std::string& title, Sprite icon);
    ~Window();

    /// Returns when the application has quit.
    void Run();
    /// Shows the present frame. Run() does that itself: this is for a caller that does its own ticking.
    void Draw();

private:
    struct Parts;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    Vec2 ToDesign(int x, int y) const;
    void Measure();

    Application& application;
    std::unique_ptr<Parts> parts;
};

} // namespace purrlark
