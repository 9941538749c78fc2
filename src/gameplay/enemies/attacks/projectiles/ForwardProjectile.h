#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/enemies/attacks/projectiles/AttackProjectile.h"

namespace minnow {

class ParticlePool;

/// Flies in a straight line, and bursts at its end or on whoever is in the way.
class ForwardProjectile final : public AttackProjectile {
public:
    static void Describe(Fields<ForwardProjectile>& fields);

private:
    void OnEnable() override { _model->object().SetActive(true); }
    void Move(Vector3 destination) override;
    void OnHit(BaseCombatCharacter& victim) override;
    void Hide() override;

    float _damage = 0;
    Ref<Transform> _model;
    Ref<ParticlePool> _destroyParticle;
    float _moveDuration = 0;  // seconds
    float _moveDistance = 0;  // 1 ends at the point aimed at, 2 twice as far
    Ease _moveEase = kDefaultEase;
    Tween _flight;
};

}  // namespace minnow
