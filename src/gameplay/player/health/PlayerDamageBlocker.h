#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"
#include "gameplay/combat/DamageInfo.h"

namespace minnow {

/// Makes the player unhittable for a moment after each hit, so that a crowd cannot kill it at once.
class PlayerDamageBlocker final : public CombatCharacterComponent {
public:
    static void Describe(Fields<PlayerDamageBlocker>& fields);

    void OnDamage(float) { Block(); }
    void OnApplyDamage(const DamageInfo&) { Block(); }

private:
    void OnEnable() override;
    void Block();

    float _blockDuration = 0.5f;  // seconds of game time
};

}  // namespace minnow
