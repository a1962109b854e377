#pragma once

#include "engine/scene/Singleton.h"
#include "interface/sound/Sound.h"

namespace purrlark {

// TODO: only the interface so far.
class SoundSystem : public Singleton<SoundSystem> {
public:
    void PlaySound(Sound) {}
    void PlaySoundUnscaled(Sound) {}
    void PlayComboSequenceSound(int /*semitoneCount*/) {}
    void PlayMusic(Music music, bool /*loop*/) { playingMusic = music; }
    void PlayMusic(Music music, Music /*anotherMusic*/, bool /*loop*/, bool /*fadePrevious*/) { playingMusic = music; }
    void FadeOutMusic() {}
    void FadeOutMusic(Music) {}
    void StopMusic() {}
    bool SoundOn() const { return true; }
    void SetSoundOn(bool) {}
    bool MusicOn() const { return true; }
    void SetMusicOn(bool) {}

    Music playingMusic = Music::None;

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
