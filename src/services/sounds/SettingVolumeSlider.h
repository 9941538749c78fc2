#pragma once

#include "services/sounds/SoundManager.h"

namespace engine {
class Slider;
}

namespace minnow {

/// Ties a slider to one of the saved volumes.
class SettingVolumeSlider : public Component {
public:
    static void Describe(Fields<SettingVolumeSlider>& fields);

protected:
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;

    Ref<SoundManager> soundManager;

private:
    void OnEnable() override;

    Ref<Slider> _slider;
};

class MusicVolumeSlider final : public SettingVolumeSlider {
    float GetVolume() const override { return soundManager->settingData().musicVolume(); }
    void SetVolume(float volume) override { soundManager->settingData().setMusicVolume(volume); }
};

class SoundsVolumeSlider final : public SettingVolumeSlider {
    float GetVolume() const override { return soundManager->settingData().soundsVolume(); }
    void SetVolume(float volume) override { soundManager->settingData().setSoundsVolume(volume); }
};

}  // namespace minnow
