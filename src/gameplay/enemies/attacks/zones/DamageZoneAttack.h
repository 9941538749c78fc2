#pragma once

#include "gameplay/enemies/attacks/PreparedAttack.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace minnow {

class EnterDamageZone;
class ViewPresenter;

/// A prepared attack whose strike switches a zone on.
class DamageZoneAttack : public PreparedAttack {
public:
    static void Describe(Fields<DamageZoneAttack>& fields);

protected:
    void OnPrepareStart(BaseCombatCharacter& target) override;
    void OnStartAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;

    /// As far as the fish gets by `offset` before rock stops it.
    Vector3 ReachableEnd(Vector3 offset) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _damageZoneActivateDelay = 0;  // seconds after the strike starts
    Ref<EnterDamageZone> _damageZone;
    float _damageZoneDeactivateDelay = 0;  // seconds after it ends
    Ref<ViewPresenter> _view;              // shown from the wind-up to the end of the strike; may be empty
    Ref<ParticleSystem> _particle;         // plays with the zone; may be empty
    Tween _activation;
};

}  // namespace minnow
