#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace purrlark {

/// The engine as a whole: the world and all that it runs on. There is one at a time. It opens no window: a Window
/// drives it for a player, and the lab and the tests call Tick() themselves.
///
///     Application application(options);
///     RegisterGameScenes();
///     application.Start();
class Application {
public:
    struct Options {
        /// Where saves live. Empty for the user's own folder.
        std::filesystem::path dataDir;
        /// A folder whose files replace the shipped content of the same relative path.
        std::filesystem::path contentOverride;
        /// None for a different game each time.
        std::optional<std::uint64_t> seed;
    };

    /// Throws, with a line fit for the player, when the content is missing or the data folder is in use.
    explicit Application(const Options& options);
    /// Quits, if that has not been done.
    ~Application();

    static Application& Current() { return *current; }

    /// Asks for the first registered scene, which the next tick loads.
    void Start();
    /// 1/60 s. Does nothing while paused or after quitting.
    void Tick();

    /// What minimising and restoring the window do.
    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused; }

    /// For the game's own code: quits at the end of this tick.
    static void RequestQuit();
    /// What closing the window does: tells the components and saves the preferences. Not from inside a tick.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    /// Draws the present frame without a window, at 540 x 960.
    void DrawOffscreen();
    /// The same into a PNG file. Throws when it cannot be written.
    void Screenshot(const std::filesystem::path& file);

private:
    struct Systems;

    static inline Application* current = nullptr;

    std::unique_ptr<Systems> systems;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasQuit = false;
};

} // namespace purrlark
