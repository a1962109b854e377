/*
 * Turns what a game object asks of its sound into commands for the mixer, and separately reckons
 * when its stream will end. IsPlaying() looks at that end time alone, so whatever starts, stops or
 * changes the speed of the stream must update it as well as send the command.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace purrlark {
namespace {

constexpr float LowestPitch = 1.0f / 16;
constexpr float HighestPitch = 16;

} // namespace

void AudioSource::Play() {
    if (clip == nullptr) {
        Stop();
        return;
    }
    // A clip of 12 seconds at pitch 2 lasts 6. The pitch cannot be zero, as SetPitch() clamps it.
    endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->seconds / pitch;
    // One command, or a muted stream would be heard before its volume arrived.
    AudioOutput::Send(
        [channel = channel, file = &clip->file, loop = loop, volume = volume, pitch = pitch](Mixer& mixer) {
            mixer.StartStream(channel, *file, loop);
            mixer.SetStreamLevels(channel, volume, pitch);
        });
}

void AudioSource::Stop() {
    endTime = 0;
    AudioOutput::Send([channel = channel](Mixer& mixer) { mixer.StopStream(channel); });
}

void AudioSource::Rewind() {
    if (IsPlaying()) {
        Play();
    }
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < endTime;
}

void AudioSource::PlayOneShot(const AudioClip& shortClip, float volumeScale) const {
    AudioOutput::Send([file = &shortClip.file, volume = Clamp01(volume * volumeScale), pitch = pitch](Mixer& mixer) {
        mixer.PlayOneShot(*file, volume, pitch);
    });
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    SendLevels();
}

void AudioSource::SetPitch(float newPitch) {
    // The time left shrinks as the pitch grows: 6 seconds left at pitch 1 are 3 at pitch 2. A
    // looping clip's end stays infinite.
    const float oldPitch = std::exchange(pitch, std::clamp(newPitch, LowestPitch, HighestPitch));
    if (IsPlaying()) {
        endTime = Time::RealNow() + (endTime - Time::RealNow()) * oldPitch / pitch;
    }
    SendLevels();
}

void AudioSource::SendLevels() const {
    AudioOutput::Send([channel = channel, volume = volume, pitch = pitch](Mixer& mixer) {
        mixer.SetStreamLevels(channel, volume, pitch);
    });
}

} // namespace purrlark
