/*
 * Adds the sound components to a registry in one call. SoundPool is listed beside its three
 * subclasses because it is usable itself; the abstract SettingVolumeSlider is not.
 */
#include "services/sounds/RegisterSounds.h"

#include "engine/content/Registry.h"
#include "services/sounds/OnEnablePlayAudio.h"
#include "services/sounds/SettingVolumeSlider.h"
#include "services/sounds/SoundPool.h"

namespace minnow {

void RegisterSounds(Registry& registry) {
    registry.Add<ClickSoundPool, MusicVolumeSlider, OnEnablePlayAudio, PopSoundPool, SoundItem, SoundManager,
                 SoundPool, SoundsVolumeSlider, WhooshSoundPool>();
}

}  // namespace minnow
