#pragma once

#include "engine/scene/Component.h"
#include "services/sounds/SoundsSaveData.h"

namespace engine {
class AudioMixer;
}

namespace minnow {

/// The parameters of the sliders' mixer.
struct SoundParameter {
    static constexpr const char* masterVolume = "MasterVolume";
    static constexpr const char* soundVolume = "SoundVolume";
    static constexpr const char* musicVolume = "MusicVolume";
};

/// Keeps a mixer at the saved music and sound volumes.
class SoundManager final : public Component {
public:
    static void Describe(Fields<SoundManager>& fields);

    SoundsSaveData& settingData();

    /// The level in decibels for a slider's position, from 0 to 1.
    float GetVolume(float percentage) const;
    /// Writes a level in decibels straight to the mixer.
    void SetVolume(std::string_view param, float volume);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void ApplySettings();

    Ref<AudioMixer> _mixer;
    float _minVolume = -30;  // decibels, at the quiet end of a slider

    std::optional<SoundsSaveData> _settings;
};

}  // namespace minnow
