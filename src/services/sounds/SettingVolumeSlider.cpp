/*
 * Moves a volume between a slider and the saved sound settings through the subclass's GetVolume
 * and SetVolume, and tints the fill by the matching switch. The switch changes only the tone, not
 * the slider's value.
 */
#include "services/sounds/SettingVolumeSlider.h"

#include "engine/ui/Slider.h"
#include "engine/ui/images/Panel.h"

namespace minnow {

void SettingVolumeSlider::Describe(Fields<SettingVolumeSlider>& fields) {
    fields.Data("_slider", &SettingVolumeSlider::_slider);
    fields.Data("_fill", &SettingVolumeSlider::_fill);
    fields.Data("_offTone", &SettingVolumeSlider::_offTone);
    fields.Inject(&SettingVolumeSlider::soundManager);
    fields.Bind(&SettingVolumeSlider::settingsManager);
}

void SettingVolumeSlider::OnCreate() {
    if (_fill) {
        // Must be read before the first Show, which may overwrite it with the off tone.
        _onTone = _fill->tone;
    }
}

void SettingVolumeSlider::OnEnable() {
    // Set before the listener is added, so that showing the saved volume does not write it back.
    _slider->setValue(GetVolume());
    _slider->onValueChanged.AddListener(whileEnabled(), [this](float volume) { SetVolume(volume); });
    settingItem().onChange.WhileEnabled(this, &SettingVolumeSlider::Show);
    Show(settingItem().isEnabled());
}

void SettingVolumeSlider::Show(bool isOn) {
    if (_fill) {
        _fill->tone = isOn ? _onTone : _offTone;
    }
}

}  // namespace minnow
