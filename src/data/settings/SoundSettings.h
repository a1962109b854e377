#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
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

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, name, sound, singleClip, variousClips);
        PURRLARK_BOUNDED(archive, volume, 0, 1);
        for (std::size_t i = 0; i < variousClips.size(); ++i) {
            RequireClip(archive, variousClips[i], fmt::format("variousClips[{}]", i));
        }
        if (variousClips.empty()) {
            RequireClip(archive, singleClip, "singleClip");
        }
    }

    /// The game plays only the clips that it ships with.
    static void RequireClip(const Archive& archive, const std::string& clip, std::string_view field) {
        archive.Require(AudioClip::Find(clip) != nullptr, field, fmt::format("there is no clip named \"{}\"", clip));
    }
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

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, minFXLatency, 0, 1);
        // Any shorter, and an effect is dropped before its turn comes.
        PURRLARK_BOUNDED(archive, maxFXLatency, 0.05, 5);
        PURRLARK_BOUNDED(archive, musicFadeOutLength, 0, 10);
        PURRLARK_BOUNDED(archive, minFadeVolumeMultiplier, 0, 1);
        PURRLARK_FIELDS(archive, sounds, musicClips);
        for (const std::string& clip : musicClips) {
            SoundElement::RequireClip(archive, clip, "musicClips");
        }
        archive.Require(std::ssize(musicClips) == ToIndex(Music::None), "musicClips", "needs one for each track");
        for (const Sound sound : EnumValues<Sound>()) {
            archive.Require(GetSoundElement(sound) != nullptr, "sounds",
                            fmt::format("nothing plays for {}", EnumName(sound)));
        }
    }
};

} // namespace purrlark
