/*
 * Reads recordings through libsndfile as 16-bit samples, refusing at the start whatever the sound
 * code could not play.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/core.h>

#include <stdexcept>

namespace purrlark {

SoundFile::SoundFile(const std::filesystem::path& path) : file(sf_open(path.c_str(), SFM_READ, &info), sf_close) {
    if (!file) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    }
    // A length that is not known is given as the highest count, which SampleCount() could not
    // multiply by two channels.
    if (info.channels > 2 || info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(fmt::format("{}: not a whole mono or stereo recording", path.string()));
    }
}

std::size_t SoundFile::Read(std::span<std::int16_t> samples) {
    // Counts single samples, not frames, so the span must hold a multiple of the channels.
    return static_cast<std::size_t>(sf_read_short(file.get(), samples.data(), std::ssize(samples)));
}

void SoundFile::Rewind() {
    sf_seek(file.get(), 0, SEEK_SET);
}

} // namespace purrlark
