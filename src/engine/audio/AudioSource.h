#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

struct AudioClip;

/// Plays one streamed clip, and any number of short ones over it, in real time whatever the time scale. What it says of
/// itself is reckoned in ticks, so it is the same with or without a sound device.
class AudioSource : public Component {
public:
    /// Both take effect at the next Play().
    const AudioClip* clip = nullptr;
    bool loop = false;

    /// Starts `clip` from its beginning; with none it only stops.
    void Play();
    void Stop();
    /// Takes a playing clip back to its beginning.
    void Rewind();
    bool IsPlaying() const;

    /// It sounds to its end at the volume and pitch that it began with: Stop() and IsPlaying() do not concern it.
    void PlayOneShot(const AudioClip& shortClip, float volumeScale = 1) const;

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    /// A ratio of speeds: 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);

private:
    void OnDisable() override { Stop(); }
    void SendLevels() const;

    static inline int channelCount = 0;

    int channel = channelCount++;
    float volume = 1;
    float pitch = 1;
    /// In real seconds; infinite while looping.
    double endTime = 0;
};

} // namespace purrlark
