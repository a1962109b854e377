#pragma once

namespace purrlark {

/// The real display. The window keeps the measures up to date; without one they are the design's.
struct Screen {
    /// Of the picture inside the letterbox, in the display's own pixels.
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 96;

    /// Large pictures are halved this many times, but never to fewer pixels than the window shows of them.
    static inline int textureLimit = 0;
    /// The most frames drawn in a second. Ticks are not affected.
    static inline int targetFrameRate = 60;
    static inline bool canSleep = true;
    /// Counts the frames that a window has really shown, which it does only when something in them changed.
    static inline long framesShown = 0;

    /// Asks that the next frame free every texture that it does not draw.
    static void ReleaseUnusedTextures() { ++releaseRequests; }
    static inline int releaseRequests = 0;
    /// For a loading screen: also the small pictures that it does draw. They share pages, and one in use would keep its
    /// whole page from scene to scene.
    static void RepackTextures() { ++repackRequests; }
    static inline int repackRequests = 0;
};

} // namespace purrlark
