/*
 * Adds the settings manager and its three concrete buttons to a registry; their base,
 * SettingsButton, is abstract and not listed.
 */
#include "services/settings/RegisterSettings.h"

#include "engine/content/Registry.h"
#include "services/settings/SettingsButton.h"

namespace minnow {

void RegisterSettings(Registry& registry) {
    registry.Add<HapticSettingsButton, MusicSettingsButton, SettingsManager, SoundSettingsButton>();
}

}  // namespace minnow
