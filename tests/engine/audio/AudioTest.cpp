/*
 * Plays one known tone through an audio source and judges the result by recording the mixed
 * output, by ticking the world, or by listening to the log. Recordings are measured by the
 * strength of a frequency or by comparing samples one loop apart. Two tests make no loopback
 * output, so playback there has to get by without one.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "support/EnvironmentVariable.h"
#include "support/Hearing.h"

namespace purrlark {
namespace {

constexpr double ToneHertz = 523.25;

class AudioTest : public testing::Test {
protected:
    World world;
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    const AudioClip& tone = *AudioClip::Get("effects/combination_sequence");
};

TEST_F(AudioTest, OneShotsOverlapEachAtItsOwnPitchAndVolume) {
    Loopback output;
    source.PlayOneShot(tone);
    // The pitch changes while the first shot is already playing, which must go on at its own.
    source.SetPitch(1.5f);
    source.PlayOneShot(tone, 0.5f);
    const auto heard = output.Record(12);

    EXPECT_GT(Strength(heard, ToneHertz), 0.02);
    EXPECT_NEAR(Strength(heard, ToneHertz * 1.5) / Strength(heard, ToneHertz), 0.4, 0.1) << "half, and dying sooner";
    // A frequency between the two shots serves as a control: hardly anything may sound there.
    EXPECT_LT(Strength(heard, ToneHertz * 1.25), 0.002);
}

TEST_F(AudioTest, AStreamLoopsSampleForSampleAndWaitsOutAPause) {
    Loopback output;
    source.clip = &tone;
    source.loop = true;
    source.Play();
    auto heard = output.Record(10);
    AudioOutput::SetPaused(true);
    // This recording is not added to what was heard, so a stream that ran on during the pause
    // would break the loop comparison below.
    EXPECT_EQ(Peak(output.Record(30)), 0);
    AudioOutput::SetPaused(false);
    std::ranges::copy(output.Record(300), std::back_inserter(heard));

    // The recording holds two values for each sample of the clip, so this is one whole loop
    // measured in recorded values.
    const std::size_t period = 2 * SoundFile(tone.file).SampleCount();
    ASSERT_GT(heard.size(), 3 * period);
    // Silence would also repeat perfectly, so the last loop has to be audible.
    ASSERT_GT(Peak(std::span(heard).last(period)), 0.1f);
    // The mixer eases a new voice in over its first samples.
    for (std::size_t index = 1000; index + period < heard.size(); ++index) {
        ASSERT_NEAR(heard[index], heard[index + period], 1e-4) << "at sample " << index;
    }
}

TEST_F(AudioTest, AClipEndsOnTimeWithNoOutputAtAll) {
    source.clip = &tone;
    source.SetPitch(2);
    source.Play();
    int ticks = 0;
    for (; source.IsPlaying() && ticks < 600; ++ticks) {
        world.Tick();
    }
    // Pitch 2 halves the playing time, at 60 ticks a second. The limit of 600 ticks in the loop
    // ends the test if the clip does not stop.
    EXPECT_NEAR(ticks, tone.seconds * 60 / 2, 1);
}

TEST_F(AudioTest, NoDeviceIsOneWarningAndSilence) {
    const int errors = Log::ErrorCount();
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
    // Must be set before the speakers are made, and outlives them because of the inner block.
    const EnvironmentVariable drivers("ALSOFT_DRIVERS", "no-such-driver");
    {
        const Speakers speakers;
        source.clip = &tone;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
    }
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Log::ErrorCount(), errors);
    // The listener refers to the local list of warnings, so it has to be removed before that list
    // goes.
    Log::SetListener({});
}

} // namespace
} // namespace purrlark
