#pragma once

#include <bitset>
#include <map>

#include "engine/host/SoundDevice.h"

struct Mix_Chunk;

namespace engine {

/// Sound on SDL2_mixer: each file is decoded once, and each voice holds a channel. It outlives its voices.
class SdlSoundDevice final : public SoundDevice {
public:
    /// Null, after a warning, on a machine that cannot play sound.
    static std::unique_ptr<SdlSoundDevice> Open();

    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;
    ~SdlSoundDevice() override;

    void Prepare(const std::filesystem::path& file) override;
    std::unique_ptr<Voice> Play(const std::filesystem::path& file, float gain, bool loop) override;

    /// Holds every voice where it is, or lets them go on.
    void SetPaused(bool paused);

private:
    class Channel;
    static constexpr int kChannels = 64;

    SdlSoundDevice() = default;
    Mix_Chunk* Decoded(const std::filesystem::path& file);

    std::map<std::filesystem::path, Mix_Chunk*> _decoded;
    std::bitset<kChannels> _taken;
};

}  // namespace engine
