#pragma once

#include "gameplay/pickups/placed/BoosterPreset.h"

namespace minnow {

/// A spot in the level that shows one of the presets beneath it, or none.
class BoostersPresetPlace final : public Component {
public:
    static void Describe(Fields<BoostersPresetPlace>& fields);

    bool activated() const { return _activated; }

    /// Shows a preset picked at random, unless one is showing.
    BoosterPreset& Activate();
    void Deactivate();

    TheSignal<Ref<BoosterPreset>> onActivate;
    TheSignal<Ref<BoosterPreset>> onDeactivate;

private:
    void OnCreate() override;
    std::vector<Ref<BoosterPreset>> presets() const { return GetComponentsInChildren<BoosterPreset>(true); }

    Ref<BoosterPreset> _currentPreset;
    bool _activated = false;
};

}  // namespace minnow
