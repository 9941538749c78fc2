#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// One sound being played. Dropping it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// From 0, silent, to 1, as recorded.
    virtual void SetGain(float gain) = 0;
    virtual bool finished() const = 0;
};

/// The host's loudspeaker.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Decodes a file ahead of its first use. Throws, naming the file, when it cannot be played.
    virtual void Prepare(const std::filesystem::path& file) = 0;
    /// Null when every voice is busy.
    virtual std::unique_ptr<Voice> Play(const std::filesystem::path& file, float gain, bool loop) = 0;
};

}  // namespace engine
