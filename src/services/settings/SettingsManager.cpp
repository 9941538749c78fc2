/*
 * Saves each switch and carries it out: sound and music by setting a mixer parameter, haptics
 * through the haptic module. A change runs from setIsEnabled to the item's apply function and then
 * to its listeners.
 */
#include "services/settings/SettingsManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "services/haptics/HapticModule.h"

namespace minnow {

SettingsManager::SettingItem::SettingItem(std::string key, std::function<void(bool)> apply)
    : _enabledProperty(std::move(key), SavePaths::appDefaultFile, true),
      _onChangeInternal(std::move(apply)) {}

void SettingsManager::SettingItem::setIsEnabled(bool enabled) {
    // Setting the value it already has neither saves nor notifies.
    if (enabled != isEnabled()) {
        // Saved before Apply, which reads the state back from the property; listeners come last
        // and find the change in effect.
        _enabledProperty.setValue(enabled);
        Apply();
        onChange.Dispatch(enabled);
    }
}

void SettingsManager::Describe(Fields<SettingsManager>& fields) {
    fields.Data("_mixer", &SettingsManager::_mixer);
    fields.Bind(&SettingsManager::_hapticModule);
    fields.Check(
        [](const SettingsManager& self) {
            return self._mixer->Exposes(soundVolume) && self._mixer->Exposes(musicVolume);
        },
        "_mixer must have the parameters SoundsVolume and MusicVolume");
}

// The lambdas use _mixer and _hapticModule only when an item is applied, so these may still be
// empty during construction.
SettingsManager::SettingsManager()
    : _sound("SoundEnabled_Setting", [this](bool on) { SetAudible(soundVolume, on); }),
      _music("MusicEnabled_Setting", [this](bool on) { SetAudible(musicVolume, on); }),
      _haptic("HapticEnabled_Setting", [this](bool on) { _hapticModule->setEnabled(on); }) {}

void SettingsManager::OnFirstFrame() {
    // A switch saved as off has not changed in this session, so nothing else would apply it at the
    // start.
    _haptic.Apply();
    _music.Apply();
    _sound.Apply();
}

void SettingsManager::SetAudible(const char* parameter, bool audible) {
    _mixer->SetFloat(parameter, audible ? 0 : AudioMixer::kSilence);
}

}  // namespace minnow
