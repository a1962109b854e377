/*
 * Runs the sound system in a bare application, without the game's scenes, and judges it by the
 * samples recorded from a loopback output. Time moves only through Listen, so each wait is an
 * exact number of ticks. Preferences have to be set before the first call of sound, which builds
 * the services.
 */
#include "interface/sound/SoundSystem.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "scenes/PersistentServices.h"
#include "support/Hearing.h"

namespace purrlark {
namespace {

// In ticks, and longer than a change of music takes.
constexpr int PastAFade = 90;

class SoundSystemTest : public testing::Test {
protected:
    /// Wakes with the first use, so preferences can be set before.
    SoundSystem& sound() {
        if (!SoundSystem::instance) {
            World::Current().Build(AddPersistentServices);
            fullVolume = SoundSystem::instance->musicSource->Volume();
        }
        return *SoundSystem::instance;
    }

    // Advances the game and records one step of output for each tick, so sound and game time stay
    // together. Zero ticks give an empty result.
    std::vector<float> Listen(int ticks) {
        std::vector<float> heard;
        while (ticks-- > 0) {
            application.Tick();
            std::ranges::copy(output.Record(1), std::back_inserter(heard));
        }
        return heard;
    }

    // Only a source at full volume counts, so a track that is still fading in or out is reported
    // as not sounding.
    bool IsSounding(Music music) {
        return std::ranges::any_of(sound().GetAllAudioSources(), [&](const AudioSource* source) {
            return source->IsPlaying() && source->clip == sound().ClipFromMusic(music) &&
                   source->Volume() == fullVolume;
        });
    }

    float fullVolume = 0;
    TemporaryFolder folder;
    Loopback output;
    // Declared last because it takes its path from the folder, which must be built before it and
    // outlive it.
    Application application{{.dataDir = folder.Path(), .seed = 1}};
};

TEST_F(SoundSystemTest, EffectsAreSpreadOutAndOnlyKeptOnesSurviveALongQueue) {
    sound().settings.minFXLatency = 0.39f;
    sound().settings.maxFXLatency = 1;
    for (int count = 0; count < 4; ++count) {
        sound().PlaySound(Sound::Click);
    }
    // This one is kept however late its turn comes. The one asked for after the sound is switched
    // off must not be heard, while those already queued still are.
    sound().PlaySoundUnscaled(Sound::Click);
    sound().SetSoundOn(false);
    sound().PlaySoundUnscaled(Sound::Click);

    EXPECT_EQ(Peak(Listen(23)), 0) << "even the first waits";
    std::string slots;
    for (int slot = 0; slot < 6; ++slot) {
        slots += Peak(Listen(24)) > 0.01f ? 'x' : '.';
    }
    // Turns are 0.39 apart. The third and fourth, at 1.17 and 1.56, are beyond the limit of 1 and
    // fall silent but keep their places, so the kept fifth is heard in slot 4.
    EXPECT_EQ(slots, "xx..x.");
}

TEST_F(SoundSystemTest, TheCascadeToneSoundsAtOnceAndRisesBySemitones) {
    // Each semitone multiplies the pitch by the twelfth root of two: 523.25 becomes 554.37 after
    // one and doubles to 1046.5 after twelve.
    for (const auto& [semitones, hertz] : {std::pair{0, 523.25}, {1, 554.37}, {12, 1046.5}}) {
        sound().PlayComboSequenceSound(semitones);
        const auto heard = Listen(15);
        // Dividing by 1.06 gives the tone about a semitone lower, so a tone that is one step off
        // would fail.
        EXPECT_GT(Strength(heard, hertz), 3 * Strength(heard, hertz / 1.06)) << semitones;
        // Lets the tone die away, so that it does not mix into the next measurement.
        Listen(120);
    }
}

TEST_F(SoundSystemTest, TheLatestMusicRequestWinsOverARunningFade) {
    // Leaves the system ten ticks into the change from Level to Victory, where neither track is at
    // full volume.
    const auto beginChange = [&] {
        sound().PlayMusic(Music::Level, true);
        Listen(PastAFade);
        sound().PlayMusic(Music::Victory, true);
        Listen(10);
        ASSERT_FALSE(IsSounding(Music::Level) || IsSounding(Music::Victory)) << "in the middle of the fade";
    };

    beginChange();
    sound().PlayMusic(Music::MainMap, true);
    Listen(PastAFade);
    EXPECT_TRUE(IsSounding(Music::MainMap));

    beginChange();
    sound().PlayMusic(Music::Ship, Music::ShipAmbi, true, false);
    Listen(PastAFade);
    EXPECT_TRUE(IsSounding(Music::Ship) && IsSounding(Music::ShipAmbi));

    beginChange();
    // ShipAmbi is not the track coming in, so fading it out must not stop Victory from arriving;
    // the second source stays idle.
    sound().FadeOutMusic(Music::ShipAmbi);
    Listen(PastAFade);
    EXPECT_TRUE(IsSounding(Music::Victory));
    EXPECT_FALSE(sound().GetAllAudioSources().at(1)->IsPlaying());

    beginChange();
    sound().StopMusic();
    // Victory was the last request before the stop, so asking for it again changes nothing and
    // silence remains.
    sound().PlayMusic(Music::Victory, true);
    Listen(2);
    EXPECT_EQ(Peak(Listen(PastAFade)), 0) << "the track last asked for is not asked for again";
}

TEST_F(SoundSystemTest, MusicSwitchedOffDuringAFadeStaysSilent) {
    sound().PlayMusic(Music::Level, true);
    Listen(30);
    sound().PlayMusic(Music::Victory, true);
    Listen(10);
    sound().SetMusicOn(false);
    Listen(1);
    EXPECT_EQ(Peak(Listen(PastAFade)), 0);

    sound().SetMusicOn(true);
    // No tick has passed since the switch, so the track requested last is back at full volume at
    // once, without finishing the old fade.
    EXPECT_TRUE(IsSounding(Music::Victory));
    EXPECT_GT(Peak(Listen(30)), 0.01f);
    application.Pause();
    EXPECT_EQ(Peak(Listen(30)), 0) << "minimised";
}

TEST_F(SoundSystemTest, OnlyAStoredOneOrAMissingKeyMeansOn) {
    // Stored before the first call of sound, which reads it. Any value but 1 means off, while the
    // absent SoundOn key counts as on and is written back as 1.
    Preferences::SetInt("MusicOn", 2);
    EXPECT_FALSE(sound().MusicOn());
    EXPECT_TRUE(sound().SoundOn());
    EXPECT_EQ(Preferences::GetInt("SoundOn"), 1);
}

TEST_F(SoundSystemTest, EveryEffectAtTheQueuesFullRateOverMusicDoesNotClip) {
    const int errors = Log::ErrorCount();
    sound().PlayMusic(Music::Ship, Music::ShipAmbi, true, false);
    // Fills the queue with two kept effects for each kind, so effects, two music tracks and the
    // rising tones below overlap.
    for (const Sound effect : EnumValues<Sound>()) {
        sound().PlaySoundUnscaled(Sound::Bomb);
        sound().PlaySoundUnscaled(effect);
    }
    float peak = 0;
    for (int step = 0; step < 24; ++step) {
        sound().PlayComboSequenceSound(step);
        peak = std::max(peak, Peak(Listen(20)));
    }
    // The lower bound shows that something loud was really recorded; otherwise silence would pass
    // as not clipping.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

} // namespace
} // namespace purrlark
