#pragma once

namespace purrlark {

struct ScreenshotLogingSystem {
    /// Called after each removal of matches: the place for a breakpoint or a capture. It does nothing.
    static void MakeScreenShot() {}
};

} // namespace purrlark
