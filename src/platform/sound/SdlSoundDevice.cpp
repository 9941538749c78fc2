/*
 * Plays sound files on SDL_mixer's channels. Play decodes a file or finds it in the cache, claims
 * the first channel that no voice holds and returns a voice that owns it; destroying the voice
 * silences the channel and frees it for the next.
 */
#include "platform/sound/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;  // 23 ms

}  // namespace

class SdlSoundDevice::Channel final : public Voice {
public:
    Channel(SdlSoundDevice& device, int number) : _device(device), _number(number) {
        _device._taken.set(_number);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() override {
        Mix_HaltChannel(_number);
        _device._taken.reset(_number);
    }

    void SetGain(float gain) override {
        // Gain is cut to 0 to 1, then rounded to whole steps: 0.5 gives 64 of 128.
        Mix_Volume(_number, static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)));
    }
    bool finished() const override { return Mix_Playing(_number) == 0; }

private:
    SdlSoundDevice& _device;
    int _number;
};

std::unique_ptr<SdlSoundDevice> SdlSoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        LogWarning("No sound device, so the game plays silently: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer needs as many channels as _taken has bits, since a bit and its channel share a
    // number.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlSoundDevice>(new SdlSoundDevice);
}

SdlSoundDevice::~SdlSoundDevice() {
    for (const auto& [file, samples] : _decoded) {
        Mix_FreeChunk(samples);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::Prepare(const std::filesystem::path& file) {
    Decoded(file);
}

std::unique_ptr<Voice> SdlSoundDevice::Play(const std::filesystem::path& file, float gain, bool loop) {
    Mix_Chunk* samples = Decoded(file);
    for (int number = 0; number < kChannels; ++number) {
        // Goes by ownership, not by silence: a finished voice keeps its channel until destroyed,
        // or its late halt would cut off another's sound.
        if (!_taken[number]) {
            auto channel = std::make_unique<Channel>(*this, number);
            // Set before playing, so that the gain of the channel's last user is not heard.
            channel->SetGain(gain);
            Mix_PlayChannel(number, samples, loop ? -1 : 0);
            return channel;
        }
    }
    // With all 64 channels held, the sound is dropped and the caller gets null.
    return nullptr;
}

void SdlSoundDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

Mix_Chunk* SdlSoundDevice::Decoded(const std::filesystem::path& file) {
    if (const auto known = _decoded.find(file); known != _decoded.end()) {
        return known->second;
    }
    Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
    // Nothing is cached on failure, so a later call tries the file again.
    if (!samples) {
        throw std::runtime_error(fmt::format("{} cannot be played: {}", file.string(), Mix_GetError()));
    }
    return _decoded[file] = samples;
}

}  // namespace engine
