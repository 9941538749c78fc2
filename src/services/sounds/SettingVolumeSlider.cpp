#include "services/sounds/SettingVolumeSlider.h"

#include "engine/ui/Slider.h"

namespace minnow {

void SettingVolumeSlider::Describe(Fields<SettingVolumeSlider>& fields) {
    fields.Data("_slider", &SettingVolumeSlider::_slider);
    fields.Inject(&SettingVolumeSlider::soundManager);
}

void SettingVolumeSlider::OnEnable() {
    _slider->setValue(GetVolume());
    _slider->onValueChanged.AddListener(whileEnabled(), [this](float volume) { SetVolume(volume); });
}

}  // namespace minnow
