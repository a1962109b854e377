#pragma once

#include <optional>
#include <queue>
#include <vector>

#include "data/settings/SoundSettings.h"
#include "engine/scene/Singleton.h"
#include "interface/sound/Sound.h"
#include "interface/sound/SoundWithTime.h"

namespace purrlark {

class AudioSource;
struct AudioClip;

/// Plays every effect and all music, and holds the two switches. It lasts as long as the game, and must wake after
/// the data manager. Effects leave a queue one at a time, so that the burst of one move is spread out.
class SoundSystem : public Singleton<SoundSystem> {
public:
    /// The switches' preference keys; 1 is on. They are read on waking, and written by the settings panel.
    static constexpr const char* SoundOnKey = "SoundOn";
    static constexpr const char* MusicOnKey = "MusicOn";

    Ref<AudioSource> FXSource;
    Ref<AudioSource> ComboSequenceFxSource;
    /// Its volume on waking is the music's. It needs an object of its own, which a second music source may join.
    Ref<AudioSource> musicSource;
    SoundSettings settings;

    /// The track last asked for, whether or not it still sounds. Asking for it again does nothing.
    Music playingMusic = Music::None;

    /// Dropped when its turn comes too late.
    void PlaySound(Sound sound);
    /// Played however late its turn comes.
    void PlaySoundUnscaled(Sound sound);
    /// At once, past the queue.
    void PlayComboSequenceSound(int semitoneCount);

    /// Fades the present track out first. Of several requests during one fade, the last wins.
    void PlayMusic(Music music, bool loop);
    /// `anotherMusic` sounds beside it on the second source, until FadeOutMusic() names it.
    void PlayMusic(Music music, Music anotherMusic, bool loop, bool fadePrevious);
    void FadeOutMusic();
    void FadeOutMusic(Music music);
    /// When `music` is the track last asked for: calls it off if it still waits for a fade, or fades it out. Either way
    /// no track is asked for after it.
    void EndMusic(Music music);
    /// Also calls off a track that is waiting for a fade.
    void StopMusic();
    void StopMusic(AudioSource* source);

    /// Null for Music::None.
    const AudioClip* ClipFromMusic(Music music) const;
    AudioSource* SourceFromMusic(Music) const { return musicSource; }
    /// The main music source, then the second if there is one.
    std::vector<AudioSource*> GetAllAudioSources() const;

    bool SoundOn() const { return soundOn; }
    void SetSoundOn(bool isOn);
    bool MusicOn() const { return musicOn; }
    /// Switched off, the track runs on in silence; a change either way takes it back to its beginning.
    void SetMusicOn(bool isOn);

private:
    void Wake() override;
    void Update() override;
    void PlayEffect(Sound sound, const AudioSource& source) const;

    Routine ChangeMusic(Music music, std::optional<Music> anotherMusic, bool loop, bool fadePrevious);
    void StartTrack(AudioSource& source, Music music, bool loop);
    AudioSource& SecondMusicSource();

    /// One source fades at a time: another that is fading is stopped at once, and this one just goes on fading.
    void BeginFade(AudioSource& source);
    Routine Fade(float seconds);
    /// Sets a music source's volume from the switch and the fade.
    void RefreshVolume(AudioSource& source) const;

    std::queue<SoundWithTime> soundsQueue;
    /// Real seconds since an effect last left the queue, counted only while others wait.
    float timer = 0;
    bool soundOn = true;
    bool musicOn = true;
    float musicLevelVolume = 1;

    RoutineHandle musicChange;
    RoutineHandle fade;
    Ref<AudioSource> fadingSource;
    float fadeMultiplier = 1;
};

} // namespace purrlark
