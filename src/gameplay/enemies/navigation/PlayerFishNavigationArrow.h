#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/routine/Routine.h"

namespace minnow {

class CharacterView;
class ViewPresenter;

/// Points the player to the nearest living fish while that is far away.
class PlayerFishNavigationArrow final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<PlayerFishNavigationArrow>& fields);

    Ref<CharacterView> GetTarget() const;

private:
    void OnFirstFrame() override { StartRoutine(this, Navigate()); }
    void OnFrame() override;
    Routine Navigate();
    Vector3 playerPosition() const;

    Ref<ViewPresenter> _arrowView;
    Ref<Transform> _arrowModel;  // the part that turns
    float _showDistance = 0;
    float _upgradeTargetDelay = 0;    // seconds between two searches
    float _upgradeDistanceDelay = 0;  // seconds between two looks at the distance
    Ref<CharacterView> _target;
};

}  // namespace minnow
