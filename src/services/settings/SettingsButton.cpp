#include "services/settings/SettingsButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace minnow {

void SettingsButton::Describe(Fields<SettingsButton>& fields) {
    fields.Data("_button", &SettingsButton::_button);
    fields.Data("_enabledGraphic", &SettingsButton::_enabledGraphic);
    fields.Data("_disableGraphics", &SettingsButton::_disableGraphics);
    fields.Bind(&SettingsButton::settingsManager);
}

void SettingsButton::OnEnable() {
    settingItem().onChange.WhileEnabled(this, &SettingsButton::Show);
    _button->onClick.AddListener(whileEnabled(), [this] { settingItem().Switch(); });
    // Each time, since another button may have flipped the switch while this one was hidden.
    Show(settingItem().isEnabled());
}

void SettingsButton::Show(bool isOn) {
    _enabledGraphic->SetActive(isOn);
    _disableGraphics->SetActive(!isOn);
}

}  // namespace minnow
