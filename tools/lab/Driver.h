#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/app/Application.h"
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
};

/// Runs the real game without a window, and touches it as a player would. There is one at a time. The first scene
/// loads with the first tick, so a save can be prepared before that. What cannot be done throws a CommandFailure.
class Driver {
public:
    static constexpr float UntilSeconds = 120;

    explicit Driver(const LabOptions& options = {});

    Application& Game() { return application; }

    void Tick(int count = 1);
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
    static Vec2 ToScreen(Vec2 worldPoint);

    /// Scrolls the view that holds that button until the button is in its middle.
    void Reveal(std::string_view name);
    void MoveClock(double seconds);

private:
    void RequireAwake();

    std::optional<TemporaryFolder> temporaryData;
    Application application;
};

} // namespace purrlark
