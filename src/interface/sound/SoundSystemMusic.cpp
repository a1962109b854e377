/*
 * Changes and fades music with routines. PlayMusic() replaces a pending change by a new
 * ChangeMusic(), which waits for the old track's fade if asked to, then starts the new one. At
 * most one source fades, and fadingSource, fadeMultiplier and the fade handle describe it
 * together. StopMusic() ends that shared state when it stops the fading source.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

constexpr RealSeconds FadeStep{0.04f};

} // namespace

void SoundSystem::PlayMusic(Music music, bool loop) {
    if (music != playingMusic) {
        musicChange.Stop();
        musicChange = StartRoutine(ChangeMusic(music, std::nullopt, loop, true));
    }
}

void SoundSystem::PlayMusic(Music music, Music anotherMusic, bool loop, bool fadePrevious) {
    if (music != playingMusic && music != anotherMusic) {
        musicChange.Stop();
        musicChange = StartRoutine(ChangeMusic(music, anotherMusic, loop, fadePrevious));
    }
}

void SoundSystem::FadeOutMusic() {
    BeginFade(*musicSource);
}

void SoundSystem::FadeOutMusic(Music music) {
    const AudioClip* clip = ClipFromMusic(music);
    const auto sources = GetAllAudioSources();
    if (const auto found = std::ranges::find(sources, clip, &AudioSource::clip); found != sources.end()) {
        BeginFade(**found);
    }
}

void SoundSystem::EndMusic(Music music) {
    if (music != playingMusic) {
        return;
    }
    // Stopped first, so that a track waiting for the fade does not start after it. Resetting
    // playingMusic below lets the same track be asked for again.
    musicChange.Stop();
    BeginFade(*musicSource);
    playingMusic = Music::None;
}

void SoundSystem::StopMusic() {
    musicChange.Stop();
    StopMusic(musicSource);
}

void SoundSystem::StopMusic(AudioSource* source) {
    if (source == nullptr) {
        return;
    }
    source->Stop();
    if (source == fadingSource) {
        fade.Stop();
        // Cleared before the refresh, or RefreshVolume() would still apply the fade and leave the
        // source quiet.
        fadingSource = nullptr;
        RefreshVolume(*source);
    }
}

const AudioClip* SoundSystem::ClipFromMusic(Music music) const {
    const auto index = static_cast<std::size_t>(music);
    // A negative value turns into a huge index in the cast, so it gives null just as one past the
    // end does.
    return index < settings.musicClips.size() ? AudioClip::Get(settings.musicClips[index]) : nullptr;
}

std::vector<AudioSource*> SoundSystem::GetAllAudioSources() const {
    return musicSource->object().GetAllInChildren<AudioSource>();
}

Routine SoundSystem::ChangeMusic(Music music, std::optional<Music> anotherMusic, bool loop, bool fadePrevious) {
    // Set before the wait, so that asking for the same track during the fade does not start the
    // change over.
    playingMusic = music;
    if (fadePrevious && musicSource->IsPlaying()) {
        BeginFade(*musicSource);
        // A copy, because BeginFade() may put another routine into the member during the wait. If
        // the source was fading already, this waits only for the rest of that fade.
        const RoutineHandle runningFade = fade;
        co_await runningFade;
    }
    StartTrack(*musicSource, music, loop);
    if (anotherMusic) {
        StartTrack(SecondMusicSource(), *anotherMusic, loop);
    }
}

void SoundSystem::StartTrack(AudioSource& source, Music music, bool loop) {
    StopMusic(&source);
    // StopMusic() refreshes only a source that was fading; this call gives any other, such as one
    // just added, the right volume.
    RefreshVolume(source);
    source.clip = ClipFromMusic(music);
    source.loop = loop;
    source.Play();
}

AudioSource& SoundSystem::SecondMusicSource() {
    const auto sources = GetAllAudioSources();
    return sources.size() > 1 ? *sources[1] : musicSource->object().Add<AudioSource>();
}

void SoundSystem::BeginFade(AudioSource& source) {
    if (source.IsPlaying() && fadingSource != &source) {
        StopMusic(fadingSource);
        fadingSource = source;
        fade = StartRoutine(Fade(settings.musicFadeOutLength));
    }
}

/// Each step counts as one tick but waits three, so a fade takes three times the length in the settings.
Routine SoundSystem::Fade(float seconds) {
    // A length of 0 skips the loop and stops the source at once. With a length of 1, a delta of
    // 0.25 and a minimum of 0.2, the multiplier goes 0.8, 0.6, 0.4, 0.2; progress of exactly 1
    // allows a fifth pass, which the clamp holds at 0.2.
    for (float progress = 0; seconds > 0 && progress <= 1;) {
        progress += Time::RealDelta() / seconds;
        fadeMultiplier = Lerp(1, settings.minFadeVolumeMultiplier, Clamp01(progress));
        RefreshVolume(*fadingSource);
        co_await FadeStep;
    }
    StopMusic(fadingSource);
}

void SoundSystem::RefreshVolume(AudioSource& source) const {
    // A level of 0.5 and a fade multiplier of 0.4 give 0.2 on the fading source and 0.5 on the
    // other.
    source.SetVolume(musicOn ? musicLevelVolume * (fadingSource == &source ? fadeMultiplier : 1) : 0);
}

} // namespace purrlark
