#pragma once

namespace purrlark {

class Object;

/// Both start inactive.
struct DebugTools {
    /// Unseen, over the screen's bottom left corner. Its sixth click opens the panel.
    Object& cheatButton;
    Object& panel;
};

/// For the map, where the debug settings can switch the cheat button on.
DebugTools AddDebugTools(Object& canvas);

} // namespace purrlark
