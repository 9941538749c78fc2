#pragma once

#include <memory>

#include "core/modules/IModulesUser.h"
#include "engine/tween/Tween.h"
#include "gameplay/pickups/placed/BoostersPresetPlace.h"

namespace minnow {

/// Keeps a few of the places beneath it open, always opening the free one nearest to the player.
class BoosterPresetsSpawner final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<BoosterPresetsSpawner>& fields);

    /// Does nothing while enough are open.
    void SpawnNextPreset();
    /// Now, and from then on at every interval.
    void SpawnNextDelayed();

private:
    /// One opening of a place. It ends when the preset is cleared, or has been left alone for `activeTime`.
    class PresetModel final : public Referable {
    public:
        PresetModel(BoostersPresetPlace& place, float activeTime);

        bool completed() const { return _completed; }

    private:
        void RestartTimer();
        void Complete();

        Ref<BoostersPresetPlace> _place;
        Ref<BoosterPreset> _currentPreset;
        float _activeTime;
        Tween _deactivateTimer;
        bool _completed = false;
    };

    void OnFirstFrame() override { SpawnNextDelayed(); }

    float _onePresetActiveTime = 0;  // seconds after its opening or its last claim
    int _maxPresetsCount = 0;
    float _newPresetDelay = 0;  // seconds

    std::vector<std::unique_ptr<PresetModel>> _presetModels;
};

}  // namespace minnow
