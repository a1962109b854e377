/*
 * Plays short sounds from decoded buffers on a fixed ring of voices, and long ones as streams, one
 * to a channel. Streams run dry unless Refill() is called again and again. The context is made
 * before any voice or buffer and goes after them all, since OpenAL's objects need it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/audio/Stream.h"

namespace purrlark {
namespace {

constexpr std::size_t OneShotVoices = 32;

// clang-format off
constexpr ALCint SpeakerAttributes[] = {
    ALC_HRTF_SOFT, ALC_FALSE,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    0};

/// Without the limiter, so that a recording shows the true peaks.
constexpr ALCint LoopbackAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, Mixer::LoopbackRate,
    ALC_HRTF_SOFT, ALC_FALSE,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    0};
// clang-format on

void CloseContext(ALCcontext* context) {
    // A context may not be destroyed while it is current.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

struct Mixer::Context {
    explicit Context(Device kind) : isLoopback(kind == Device::Loopback) {
        device.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        if (device) {
            handle.reset(alcCreateContext(device.get(), isLoopback ? LoopbackAttributes : SpeakerAttributes));
        }
        if (!handle || alcMakeContextCurrent(handle.get()) == ALC_FALSE) {
            throw std::runtime_error("No sound device could be opened: the game is silent");
        }
    }

    bool isLoopback;
    // Declared before the context so that it is closed after it.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> handle{nullptr, CloseContext};
};

struct Mixer::Voices {
    const al::Buffer& Decoded(const std::filesystem::path& path) {
        if (!decoded.contains(path)) {
            SoundFile file(path);
            std::vector<std::int16_t> samples(file.SampleCount());
            // Cut to what was really read, which may be less than the file's header promised.
            samples.resize(file.Read(samples));
            // The entry is made only now, so a file that fails to open leaves no empty buffer to
            // be found next time.
            decoded[path].Fill(samples, file);
        }
        return decoded.at(path);
    }

    // Declared before the voices, and so destroyed after them: a buffer cannot be deleted while a
    // voice holds it.
    std::map<std::filesystem::path, al::Buffer> decoded;
    std::array<al::Voice, OneShotVoices> oneShots;
    std::size_t oneShotsPlayed = 0;
    std::map<int, Stream> streams;
};

Mixer::Mixer(Device device) : context(std::make_unique<Context>(device)), voices(std::make_unique<Voices>()) {}

Mixer::~Mixer() = default;

void Mixer::PlayOneShot(const std::filesystem::path& file, float volume, float pitch) {
    // Decoded before a voice is taken, so that a file that fails cuts off no other sound.
    const al::Buffer& buffer = voices->Decoded(file);
    // The 33rd sound takes the first voice again, as 32 % 32 is 0.
    const al::Voice& voice = voices->oneShots[voices->oneShotsPlayed++ % OneShotVoices];
    // OpenAL refuses another buffer while the voice is playing.
    alSourceStop(voice.id);
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(buffer.id));
    voice.SetLevels(volume, pitch);
    alSourcePlay(voice.id);
}

void Mixer::StartStream(int channel, const std::filesystem::path& file, bool loop) {
    // Otherwise try_emplace would keep the old stream and ignore the new file.
    StopStream(channel);
    voices->streams.try_emplace(channel, file, loop);
}

void Mixer::StopStream(int channel) {
    voices->streams.erase(channel);
}

void Mixer::SetStreamLevels(int channel, float volume, float pitch) {
    // A channel with no stream is no error: a source may set its volume before it plays.
    if (const auto found = voices->streams.find(channel); found != voices->streams.end()) {
        found->second.SetLevels(volume, pitch);
    }
}

void Mixer::Refill() {
    for (auto& [channel, stream] : voices->streams) {
        stream.Refill();
    }
}

void Mixer::SetPaused(bool paused) {
    isPaused = paused;
    // A loopback device runs only when asked to, so Render() gives silence in its place.
    if (!context->isLoopback) {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device.get());
    }
}

void Mixer::Render(std::span<float> samples) {
    if (isPaused) {
        std::ranges::fill(samples, 0.0f);
    } else {
        // OpenAL counts frames of two samples: 1470 numbers are 735 frames.
        alcRenderSamplesSOFT(context->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }
}

} // namespace purrlark
