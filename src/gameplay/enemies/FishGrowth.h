#pragma once

#include "gameplay/enemies/FishComponent.h"

namespace minnow {

class PlayerLevelsConfig;

/// Grows a fish as the player's table grows the player, so that one template serves every level.
class FishGrowth final : public FishComponent {
public:
    static void Describe(Fields<FishGrowth>& fields);

    /// What a hit that content gives as `damage` comes to from this dealer, which need not be a fish.
    static float DamageOf(const Ref<BaseCombatCharacter>& dealer, float damage);

private:
    void OnCreate() override;

    Ref<PlayerLevelsConfig> _table;
    Ref<Transform> _size;       // holds the model, the colliders and the attacks
    Ref<Transform> _badge;      // grows only as the camera draws back
    float _damagePerLevel = 0;  // a share of the damage at level 1
    float _damageStep = 1;      // damage is rounded to a multiple of this
};

}  // namespace minnow
