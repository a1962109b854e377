#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace purrlark {

/// An open recording, decoded as it is read.
class SoundFile {
public:
    /// Throws, naming the file, when it is not a mono or stereo recording.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return info.channels; }
    int SampleRate() const { return info.samplerate; }
    std::size_t SampleCount() const { return static_cast<std::size_t>(info.frames * info.channels); }

    /// Returns how many samples it has filled: fewer than asked only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

} // namespace purrlark
