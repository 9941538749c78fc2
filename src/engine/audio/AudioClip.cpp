#include "engine/audio/AudioClip.h"

#include "engine/audio/OggLength.h"
#include "engine/content/Assets.h"
#include "engine/content/Reader.h"
#include "engine/host/Application.h"
#include "engine/host/SoundDevice.h"

namespace engine {
namespace {

constexpr const char* kExtension = ".ogg";

}  // namespace

AudioClip::AudioClip(std::string name) : _name(std::move(name)), _length(OggLength(file())) {
    // Decoding at the first play would cost a frame in the middle of the action.
    if (SoundDevice* device = Application::devices().sound) {
        device->Prepare(file());
    }
}

void AudioClip::Read(const Reader& reader) {
    if (std::string name; reader.ReadFileName(name, kExtension)) {
        try {
            *this = AudioClip(std::move(name));
        } catch (const std::runtime_error& failure) {
            reader.Fail(failure.what());
        }
    }
}

std::filesystem::path AudioClip::file() const {
    return Assets::current().folder() / (_name + kExtension);
}

}  // namespace engine
