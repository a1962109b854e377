/*
 * Holds the sound and music switches and spaces out the effects. Requests join a queue while sound
 * is on, and Update() releases them one by one, dropping timed ones that have waited too long.
 * Combo sounds have a source of their own, so their pitch leaves the other effects alone. Both
 * switches are mirrored in DataManager and set again from there after a scene load.
 */
#include "interface/sound/SoundSystem.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/utilities/ListExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace purrlark {
namespace {

// About the twelfth root of two, so 12 semitones double the pitch.
constexpr float SemitoneRatio = 1.05946f;

const std::string& ChooseClip(const SoundElement& element) {
    const auto& clips = element.variousClips;
    return clips.empty() ? element.singleClip : clips[RandomIndex(clips, Random::Decoration())];
}

} // namespace

void SoundSystem::Wake() {
    if (!ClaimPersistent()) {
        return;
    }
    // Must be read before SetMusicOn(), which overwrites the source's volume, with 0 when music is
    // off.
    musicLevelVolume = musicSource->Volume();
    SetMusicOn(DataManager::ReadSwitch(MusicOnKey));
    SetSoundOn(DataManager::ReadSwitch(SoundOnKey));
    Scenes::OnLoaded.Add(this, [this](const std::string&, LoadMode) {
        SetSoundOn(DataManager::instance->SoundOn);
        SetMusicOn(DataManager::instance->MusicOn);
    });
}

void SoundSystem::SetSoundOn(bool isOn) {
    soundOn = isOn;
    DataManager::instance->SoundOn = isOn;
}

void SoundSystem::SetMusicOn(bool isOn) {
    // The switch is stored before RefreshVolume() reads it. Rewinding only on a real change lets
    // the track play on when a scene load sets the same value again.
    const bool hasChanged = std::exchange(musicOn, isOn) != isOn;
    RefreshVolume(*musicSource);
    if (hasChanged) {
        musicSource->Rewind();
    }
    DataManager::instance->MusicOn = isOn;
}

void SoundSystem::PlaySound(Sound sound) {
    if (soundOn) {
        soundsQueue.emplace(sound, Time::RealNow());
    }
}

void SoundSystem::PlaySoundUnscaled(Sound sound) {
    if (soundOn) {
        soundsQueue.emplace(sound);
    }
}

void SoundSystem::PlayComboSequenceSound(int semitoneCount) {
    if (soundOn) {
        ComboSequenceFxSource->SetPitch(std::pow(SemitoneRatio, static_cast<float>(semitoneCount)));
        PlayEffect(Sound::CombinationSequence, *ComboSequenceFxSource);
    }
}

void SoundSystem::Update() {
    if (soundsQueue.empty()) {
        return;
    }
    // The timer starts from 0 whenever the queue fills up, so even a lone sound waits. With a
    // minimum of 0.1, three sounds asked for together leave at about 0.1, 0.2 and 0.3 seconds;
    // with a maximum of 0.25 the third is dropped, unless it is unscaled.
    timer += Time::RealDelta();
    if (timer < settings.minFXLatency) {
        return;
    }
    timer = 0;
    const SoundWithTime workingSound = soundsQueue.front();
    soundsQueue.pop();
    if (workingSound.unscaled || Time::RealNow() - workingSound.time <= settings.maxFXLatency) {
        PlayEffect(workingSound.sound, *FXSource);
    }
}

void SoundSystem::PlayEffect(Sound sound, const AudioSource& source) const {
    const SoundElement* element = settings.GetSoundElement(sound);
    // A sound without an element or a clip stays silent.
    if (const AudioClip* clip = element != nullptr ? AudioClip::Get(ChooseClip(*element)) : nullptr) {
        source.PlayOneShot(*clip, element->volume);
    }
}

} // namespace purrlark
