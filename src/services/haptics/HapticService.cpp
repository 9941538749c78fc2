/*
 * Sends presets to the engine's current haptics while enabled, and tracks whether one is playing.
 */
#include "services/haptics/HapticService.h"

#include "engine/content/Fields.h"

namespace minnow {

void HapticService::Describe(Fields<HapticService>& fields) {
    fields.InjectMethod(&HapticService::Construct);
}

void HapticService::Construct() {
    Haptics::current().onPatternStopped.AddListener(this, [this] { _playing = false; });
}

void HapticService::Play(HapticPreset preset) {
    if (_enabled) {
        // Raised before the call, so that a stop announced during it still leaves the flag
        // lowered.
        _playing = true;
        Haptics::current().Play(preset);
    }
}

}  // namespace minnow
