#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/host/SoundDevice.h"

namespace engine {

/// A sound device that tells a test what would be heard. Declare it before the world.
class RecordingSoundDevice final : public SoundDevice {
public:
    void Prepare(const std::filesystem::path&) override {}
    std::unique_ptr<Voice> Play(const std::filesystem::path& file, float gain, bool) override {
        ++_plays[file.stem()];
        return std::make_unique<RecordedVoice>(_sounding, Sound{file.stem(), gain});
    }

    /// How often the file of that name has started, whether or not it still sounds.
    int PlaysOf(const std::string& name) const {
        const auto found = _plays.find(name);
        return found == _plays.end() ? 0 : found->second;
    }

    /// The gain of each voice that plays the file of that name, such as "coin", oldest first.
    std::vector<float> GainsOf(std::string_view name) const {
        std::vector<float> gains;
        for (const Sound& sound : _sounding) {
            if (sound.name == name) {
                gains.push_back(sound.gain);
            }
        }
        return gains;
    }

private:
    struct Sound {
        std::string name;
        float gain;
    };

    class RecordedVoice final : public Voice {
    public:
        RecordedVoice(std::list<Sound>& sounding, Sound sound)
            : _sounding(sounding), _sound(sounding.insert(sounding.end(), std::move(sound))) {}
        ~RecordedVoice() override { _sounding.erase(_sound); }

        void SetGain(float gain) override { _sound->gain = gain; }
        bool finished() const override { return true; }  // as soon as the engine thinks so

    private:
        std::list<Sound>& _sounding;
        std::list<Sound>::iterator _sound;
    };

    std::list<Sound> _sounding;
    std::map<std::string, int> _plays;  // by name
};

}  // namespace engine
