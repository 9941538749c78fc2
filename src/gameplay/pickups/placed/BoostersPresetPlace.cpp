/*
 * Shows at most one of its child presets by switching their objects on and off. All are hidden on
 * creation; Activate picks one, and Deactivate hides it and frees the place for another pick.
 */
#include "gameplay/pickups/placed/BoostersPresetPlace.h"

#include "core/collections/IEnumerableExtensions.h"

namespace minnow {

void BoostersPresetPlace::Describe(Fields<BoostersPresetPlace>& fields) {
    fields.Check([](const BoostersPresetPlace& self) { return !self.presets().empty(); },
                 "needs a BoosterPreset beneath it");
}

void BoostersPresetPlace::OnCreate() {
    for (const Ref<BoosterPreset>& preset : presets()) {
        preset->object().SetActive(false);
    }
}

BoosterPreset& BoostersPresetPlace::Activate() {
    // Sets the flag and reads its old value in one step, so a repeated call returns the preset
    // already showing and sends no signal.
    if (!std::exchange(_activated, true)) {
        _currentPreset = RandomOf(presets());
        _currentPreset->object().SetActive(true);
        onActivate.Dispatch(_currentPreset);
    }
    return *_currentPreset;
}

void BoostersPresetPlace::Deactivate() {
    _activated = false;
    if (const Ref<BoosterPreset> preset = _currentPreset) {
        // Sent while the preset's object is still on.
        onDeactivate.Dispatch(preset);
        preset->object().SetActive(false);
    }
}

}  // namespace minnow
