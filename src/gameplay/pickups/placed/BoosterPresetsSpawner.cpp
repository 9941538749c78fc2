/*
 * Tries to open one more place at a steady interval, up to a maximum at once. A PresetModel stands
 * for each opening: it listens to the preset that the place chose, and closes the place when the
 * preset is complete or its timer runs out. An ended model only marks itself, and is removed at
 * the next try.
 */
#include "gameplay/pickups/placed/BoosterPresetsSpawner.h"

#include "core/collections/IEnumerableExtensions.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void BoosterPresetsSpawner::Describe(Fields<BoosterPresetsSpawner>& fields) {
    fields.Data("_onePresetActiveTime", &BoosterPresetsSpawner::_onePresetActiveTime).Above(0);
    fields.Data("_maxPresetsCount", &BoosterPresetsSpawner::_maxPresetsCount).AtLeast(0);
    fields.Data("_newPresetDelay", &BoosterPresetsSpawner::_newPresetDelay).Above(0);
}

void BoosterPresetsSpawner::SpawnNextDelayed() {
    SpawnNextPreset();
    // Each run books the next, so a second call from outside would start another chain beside the
    // first.
    DelayedCall(this, _newPresetDelay, [this] { SpawnNextDelayed(); });
}

void BoosterPresetsSpawner::SpawnNextPreset() {
    // Removed here and not in Complete, which runs inside the model's own callbacks and would be
    // deleting the object it is working on.
    std::erase_if(_presetModels, [](const auto& model) { return model->completed(); });
    if (std::ssize(_presetModels) >= _maxPresetsCount) {
        return;
    }
    const Vector3 player = modules().GetModule<PlayerView>()->transform().position();
    // Sorted by where the player is now; places already open are passed over, and if none is free
    // nothing opens until the next try.
    for (const auto& place : OrderByDistance(GetComponentsInChildren<BoostersPresetPlace>(), player)) {
        if (!place->activated()) {
            _presetModels.push_back(std::make_unique<PresetModel>(*place, _onePresetActiveTime));
            return;
        }
    }
}

BoosterPresetsSpawner::PresetModel::PresetModel(BoostersPresetPlace& place, float activeTime)
    : _place(place), _currentPreset(place.Activate()), _activeTime(activeTime) {
    _currentPreset->onComplete.On(this, &PresetModel::Complete);
    _currentPreset->onBoosterClaim.On(this, &PresetModel::RestartTimer);
    RestartTimer();
}

void BoosterPresetsSpawner::PresetModel::RestartTimer() {
    // The old timer has to go, or it would still close the place: with 10 seconds, a claim at
    // second 6 moves the end from 10 to 16.
    _deactivateTimer.Kill();
    _deactivateTimer = DelayedCall(this, _activeTime, [this] { Complete(); }).SetLink(_place);
}

void BoosterPresetsSpawner::PresetModel::Complete() {
    // The preset outlives this model and can be opened again by a later one, so both signals are
    // let go.
    _currentPreset->onComplete.Off(this);
    _currentPreset->onBoosterClaim.Off(this);
    _completed = true;
    _deactivateTimer.Kill();
    _place->Deactivate();
}

}  // namespace minnow
