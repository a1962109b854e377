#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

union SDL_Event;
struct SDL_Point;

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
    /// The same for the events that have come since the last call, which Run() also handles itself.
    void HandleEvents();

    // For a program that plays the game by itself: input goes into the window's queue as the system's does, and is
    // handled with it. Points are in design pixels, and reach the game by way of the window's own pixels.
    enum class Mouse { Down, Move, Up };
    void Push(Mouse action, Vec2 point);
    void PushWheel(float notches);
    void PushText(const std::string& text);
    void PushBack();
    void PushMinimised(bool isMinimised);

private:
    struct Parts;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    Vec2 ToDesign(int x, int y) const;
    SDL_Point ToWindow(Vec2 point) const;
    void Measure();

    Application& application;
    std::unique_ptr<Parts> parts;
};

} // namespace purrlark
