#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace purrlark {

/// An open sound device and all that sounds on it. There is one at a time, used by one thread at a time: the game
/// reaches it only through AudioOutput. Whatever cannot be opened or decoded is thrown.
class Mixer {
public:
    enum class Device {
        Speakers,
        Loopback ///< Sounds nowhere, and advances only in Render().
    };

    static constexpr int LoopbackRate = 44100;

    explicit Mixer(Device device);
    ~Mixer();

    /// The recording is decoded at its first use and kept. The voices are taken in turn, so the oldest gives way.
    void PlayOneShot(const std::filesystem::path& file, float volume, float pitch);

    /// A channel is any number that the caller likes, and carries one stream. A new one sounds from the next Refill().
    void StartStream(int channel, const std::filesystem::path& file, bool loop);
    void StopStream(int channel);
    void SetStreamLevels(int channel, float volume, float pitch);
    void Refill();

    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    /// Loopback only: mixes the next stretch, left and right in turn.
    void Render(std::span<float> samples);

private:
    struct Context;
    struct Voices;

    std::unique_ptr<Context> context;
    std::unique_ptr<Voices> voices;
    bool isPaused = false;
};

} // namespace purrlark
