#pragma once

#include <array>
#include <filesystem>

#include "engine/audio/OpenAl.h"

namespace purrlark {

/// A recording that plays while it is decoded, less than a second ahead. It sounds from the first Refill().
class Stream {
public:
    Stream(const std::filesystem::path& path, bool loop) : file(path), isLooping(loop) {}

    void SetLevels(float volume, float pitch) const { voice.SetLevels(volume, pitch); }

    /// Replaces what has been heard. Call it several times a second.
    void Refill();

private:
    static constexpr std::size_t ChunkSamples = 8192;
    static constexpr std::size_t ChunkCount = 8;

    /// False at the end of a recording that does not loop.
    bool QueueChunk();

    SoundFile file;
    bool isLooping;
    std::array<al::Buffer, ChunkCount> chunks;
    std::size_t chunksQueued = 0;
    std::size_t chunksHeard = 0;
    al::Voice voice;
};

} // namespace purrlark
