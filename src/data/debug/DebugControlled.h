#pragma once

#include <fmt/core.h>
#include <concepts>
#include <string_view>

#include "data/settings/DebugSettings.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Renderer;

/// Makes the debug settings reachable from everywhere, and carries the filtered log. It wakes before everything else.
class DebugControlled : public Component {
public:
    static inline DebugSettings settings;

    /// Copied into `settings` on waking.
    DebugSettings Settings;

    void RefreshStatic() { settings = Settings; }
    static void SwitchAutoPlayer() { settings.autoPlayMode = !settings.autoPlayMode; }
    /// Puts the time scale back to the settings' own.
    static void SetTimeScale();
    /// Opens the map's debug panel.
    static void ShowDebugUI();

    /// Silent unless the console is on and the text carries the tag of an enabled source, such as "Level :".
    static void Log(std::string_view message, bool isWarning = false);
    static void LogWarning(std::string_view message) { Log(message, true); }
    /// Always logged. It counts as a fault of the game's own.
    static void LogError(std::string_view message);

    /// A value that is not a text is printed whenever the console is on.
    template <class T>
    requires(!std::convertible_to<T, std::string_view>) static void Log(const T& value, bool isWarning = false) {
        if (settings.enableConsole) {
            Print(fmt::format("{}", value), isWarning);
        }
    }

    // Each of these does nothing without its switch.

    /// Hides all that is drawn below `view` but the board.
    static void HideUILayers(Object& view);
    static void DrawLine(Vec2 start, Vec2 end, Color colour);
    static void DrawFallingLines(const Component& piece, float fallingStartHeight, Color colour);
    /// Tints while the condition holds; with black, fades instead.
    static void AlphaHint(Renderer& renderer, bool condition, Color colour);

private:
    void Wake() override { RefreshStatic(); }

    static void Print(std::string_view text, bool isWarning);
};

} // namespace purrlark
