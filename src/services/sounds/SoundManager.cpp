/*
 * Turns the two saved slider positions into decibels and writes them to the mixer, on the first
 * frame and again whenever the saved data reports a change. Both parameters are written each time,
 * whichever of them changed.
 */
#include "services/sounds/SoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"

namespace minnow {
namespace {

constexpr double kMutedUpTo = 0.05;  // of a slider's length

}  // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Data("_mixer", &SoundManager::_mixer);
    fields.Data("_minVolume", &SoundManager::_minVolume).Between(AudioMixer::kSilence, 0);
    fields.Check(
        [](const SoundManager& self) {
            return self._mixer->Exposes(SoundParameter::soundVolume) &&
                   self._mixer->Exposes(SoundParameter::musicVolume);
        },
        "_mixer must have the parameters SoundVolume and MusicVolume");
}

SoundsSaveData& SoundManager::settingData() {
    // Made on first use, so callers need not wait for OnEnable; later calls return the same
    // object, which keeps subscriptions to it valid.
    return _settings ? *_settings : _settings.emplace();
}

float SoundManager::GetVolume(float percentage) const {
    // Linear in decibels above the muted part: with _minVolume at -30, 1 gives 0, 0.5 gives -15
    // and 0.1 gives -27, while 0.04 drops straight to silence.
    return percentage <= kMutedUpTo ? AudioMixer::kSilence : _minVolume * (1 - percentage);
}

void SoundManager::SetVolume(std::string_view param, float volume) {
    _mixer->SetFloat(param, volume);
}

void SoundManager::OnEnable() {
    settingData().changed.WhileEnabled(this, &SoundManager::ApplySettings);
}

void SoundManager::OnFirstFrame() {
    ApplySettings();
}

void SoundManager::ApplySettings() {
    SetVolume(SoundParameter::soundVolume, GetVolume(settingData().soundsVolume()));
    SetVolume(SoundParameter::musicVolume, GetVolume(settingData().musicVolume()));
}

}  // namespace minnow
