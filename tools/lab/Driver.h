#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/storage/TemporaryFolder.h"
#include "lab/Failures.h"

namespace purrlark {

struct LabOptions {
    std::uint64_t seed = 1;
    /// Its files replace the shipped ones.
    std::filesystem::path content;
    /// Empty for a temporary folder.
    std::filesystem::path dataDir;
    DateTime now = *DateTime::FromFields(2030, 3, 10, 11, 15);
    /// The player's window, which paints every tick and takes all input through its own event handling.
    bool opensWindow = false;
};

/// Runs the real game, with its threaded save writer, and touches it as a player would: without a window, or in the
/// player's own. It ticks as fast as it can, on a simulated clock and with no sound. There is one at a time. The first
/// scene loads with the first tick, so a save can be prepared before that. What cannot be done throws a CommandFailure.
class Driver {
public:
    static constexpr float UntilSeconds = 120;

    explicit Driver(const LabOptions& options = {});

    Application& Game() { return application; }

    /// Each tick handles the window's events first and is painted in it after.
    void Tick(int count = 1);
    /// One tick, unpainted, and the frame on its own: for timing them apart.
    void Step();
    void Draw();
    /// Loads the first scene, unless that has been done.
    void Launch();
    /// In real time, which also passes while the game is minimised.
    void Wait(double seconds);
    /// Ticks until the condition holds. `what` finishes the sentence "gave up waiting for ...".
    void Until(const std::function<bool()>& condition, std::string_view what);
    void UntilScene(std::string_view name);
    void UntilButton(std::string_view name);
    void UntilPanel(std::string_view name);

    /// Points are pixels of the 1080 x 1920 screen, from its top left. These return once the finger has lifted.
    void Touch(Vec2 point, double heldSeconds = 0);
    void Drag(Vec2 from, Vec2 to);
    void Press(std::string_view name, double heldSeconds = 0);
    void Wheel(Vec2 point, float notches);
    void Type(std::string text);
    void Back();
    /// What minimising and restoring the window do.
    void Minimise();
    void Restore();
    static Vec2 ToScreen(Vec2 worldPoint);

    /// Scrolls the view that holds that button until the button is in its middle.
    void Reveal(std::string_view name);
    void MoveClock(double seconds);

private:
    void RequireAwake();
    void SetMinimised(bool isMinimised);
    void Finger(Window::Mouse action, Vec2 point);

    std::optional<TemporaryFolder> temporaryData;
    Application application;
    std::optional<Window> window;
};

} // namespace purrlark
