#pragma once

#include "engine/ui/paint/Tone.h"
#include "services/settings/SettingsManager.h"
#include "services/sounds/SoundManager.h"

namespace engine {
class Panel;
class Slider;
}  // namespace engine

namespace minnow {

/// Ties a slider to one of the saved volumes. While the switch of its sound is off, its fill takes the off
/// tone, as the switch itself does, so that a full bar never promises a sound that is not heard.
class SettingVolumeSlider : public Component {
public:
    static void Describe(Fields<SettingVolumeSlider>& fields);

protected:
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual SettingsManager::SettingItem& settingItem() const = 0;

    Ref<SoundManager> soundManager;
    Ref<SettingsManager> settingsManager;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show(bool isOn);

    Ref<Slider> _slider;
    Ref<Panel> _fill;  // optional
    Tone _offTone = Tone::Slate;
    Tone _onTone = Tone::White;  // the fill's own, taken when the slider is made
};

class MusicVolumeSlider final : public SettingVolumeSlider {
    float GetVolume() const override { return soundManager->settingData().musicVolume(); }
    void SetVolume(float volume) override { soundManager->settingData().setMusicVolume(volume); }
    SettingsManager::SettingItem& settingItem() const override { return settingsManager->music(); }
};

class SoundsVolumeSlider final : public SettingVolumeSlider {
    float GetVolume() const override { return soundManager->settingData().soundsVolume(); }
    void SetVolume(float volume) override { soundManager->settingData().setSoundsVolume(volume); }
    SettingsManager::SettingItem& settingItem() const override { return settingsManager->sound(); }
};

}  // namespace minnow
