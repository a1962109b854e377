#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/Record.h"
#include "interface/sound/Sound.h"

namespace purrlark {

/// Clips are given by their AudioClip names.
struct SoundElement {
    std::string name;
    Sound sound = Sound::Swipe;
    std::string singleClip;
    /// When there are any, one of these is played in place of `singleClip`.
    std::vector<std::string> variousClips;
    float volume = 1;

    PURRLARK_RECORD(name, sound, singleClip, variousClips, volume)
};

struct SoundSettings {
    /// Real seconds between two queued effects.
    float minFXLatency = 0.1f;
    /// An expiring effect that has waited longer is dropped.
    float maxFXLatency = 0.5f;
    /// A third of the real seconds that a fade takes.
    float musicFadeOutLength = 1.5f;
    /// The share of the volume that is left at the end of a fade.
    float minFadeVolumeMultiplier = 0.2f;
    std::vector<SoundElement> sounds;
    /// In the order of Music's members.
    std::vector<std::string> musicClips;

    /// The first for that sound, or null.
    const SoundElement* GetSoundElement(Sound sound) const {
        const auto found = std::ranges::find(sounds, sound, &SoundElement::sound);
        return found != sounds.end() ? &*found : nullptr;
    }

    PURRLARK_RECORD(minFXLatency, maxFXLatency, musicFadeOutLength, minFadeVolumeMultiplier, sounds, musicClips)
};

} // namespace purrlark
