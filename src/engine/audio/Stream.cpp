#include "engine/audio/Stream.h"

namespace purrlark {

void Stream::Refill() {
    // Asked first: a voice that ran dry after the count below would be restarted on chunks already heard.
    const bool isPlaying = voice.IsPlaying();
    for (int heard = voice.Query(AL_BUFFERS_PROCESSED); heard > 0; --heard, ++chunksHeard) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(voice.id, 1, &chunk);
    }
    while (chunksQueued - chunksHeard < ChunkCount && QueueChunk()) {
        ++chunksQueued;
    }
    if (!isPlaying && chunksQueued > chunksHeard) {
        alSourcePlay(voice.id);
    }
}

bool Stream::QueueChunk() {
    std::array<std::int16_t, ChunkSamples> samples;
    std::size_t count = file.Read(samples);
    if (count < samples.size() && isLooping) {
        file.Rewind();
        count += file.Read(std::span(samples).subspan(count));
    }
    if (count == 0) {
        return false;
    }
    const al::Buffer& chunk = chunks[chunksQueued % ChunkCount];
    chunk.Fill(std::span(samples).first(count), file);
    alSourceQueueBuffers(voice.id, 1, &chunk.id);
    return true;
}

} // namespace purrlark
