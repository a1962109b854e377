#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <span>

#include "engine/audio/SoundFile.h"

/// Owners of OpenAL's objects. None may outlive the context, and a buffer must outlive the voice that holds it.
namespace purrlark::al {

class Buffer {
public:
    Buffer() { alGenBuffers(1, &id); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    void Fill(std::span<const std::int16_t> samples, const SoundFile& origin) const {
        alBufferData(id, origin.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), origin.SampleRate());
    }

    ALuint id = 0;
};

class Voice {
public:
    /// Stereo goes straight to the two speakers, with no attempt to place it in space.
    Voice() {
        alGenSources(1, &id);
        alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &id); }

    void SetLevels(float volume, float pitch) const {
        alSourcef(id, AL_GAIN, volume);
        alSourcef(id, AL_PITCH, pitch);
    }

    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

    bool IsPlaying() const { return Query(AL_SOURCE_STATE) == AL_PLAYING; }

    ALuint id = 0;
};

} // namespace purrlark::al
