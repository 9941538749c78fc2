/*
 * Turns each kind of vibration into a preset and sends it through one private `Play`, which drops
 * it while the service is disabled. The engine's stop signal, not a timer, ends the playing state.
 */
#pragma once

#include "core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "services/haptics/IHapticService.h"

namespace minnow {

/// Plays the engine's haptic presets while it is enabled.
class HapticService : public Referable, public IHapticService {
public:
    static void Describe(Fields<HapticService>& fields);

    bool enabled() const override { return _enabled; }
    // Gates later calls only: it does not stop a pattern already started, and `playing` keeps its
    // value.
    void setEnabled(bool enabled) override { _enabled = enabled; }
    /// It turns false again only after `Construct`.
    bool playing() const { return _playing; }
    void Construct() override;

    void Selection() override { Play(HapticPreset::Selection); }
    void Success() override { Play(HapticPreset::Success); }
    void Warning() override { Play(HapticPreset::Warning); }
    void Failure() override { Play(HapticPreset::Failure); }
    void LightImpact() override { Play(HapticPreset::LightImpact); }
    void MediumImpact() override { Play(HapticPreset::MediumImpact); }
    void HeavyImpact() override { Play(HapticPreset::HeavyImpact); }
    void RigidImpact() override { Play(HapticPreset::RigidImpact); }
    void SoftImpact() override { Play(HapticPreset::SoftImpact); }

private:
    // A preset dropped while disabled leaves the playing flag as it was.
    void Play(HapticPreset preset);

    bool _enabled = true;
    bool _playing = false;
};

}  // namespace minnow
