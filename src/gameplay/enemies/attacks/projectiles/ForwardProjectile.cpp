/*
 * Flies a projectile by a tween and bursts it. Both ways to end, arriving and hitting someone, go
 * through Hide, which swaps the model for the particle and then gives the object back to its pool.
 */
#include "gameplay/enemies/attacks/projectiles/ForwardProjectile.h"

#include "core/pools/ParticlePool.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/enemies/attacks/Strike.h"

namespace minnow {

void ForwardProjectile::Describe(Fields<ForwardProjectile>& fields) {
    fields.Extends<AttackProjectile>();
    fields.Data("_damage", &ForwardProjectile::_damage).AtLeast(0);
    fields.Data("_model", &ForwardProjectile::_model);
    fields.Data("_destroyParticle", &ForwardProjectile::_destroyParticle);
    fields.Data("_moveDuration", &ForwardProjectile::_moveDuration).AtLeast(0);
    fields.Data("_moveDistance", &ForwardProjectile::_moveDistance).AtLeast(0);
    fields.Data("_moveEase", &ForwardProjectile::_moveEase);
}

void ForwardProjectile::Move(Vector3 destination) {
    const Vector3 start = transform().position();
    transform().SetParent(nullptr);
    transform().LookAt(destination);
    // The aim point only scales the path: aimed 4 units ahead with _moveDistance 2, it flies 8
    // units, still within _moveDuration.
    _flight = TweenPosition(this, transform(), start + (destination - start) * _moveDistance, _moveDuration)
                  .SetEase(_moveEase)
                  .OnComplete([this] { Hide(); });
}

void ForwardProjectile::OnHit(BaseCombatCharacter& victim) {
    Strike(sender(), victim, _damage);
}

void ForwardProjectile::Hide() {
    Disarm();
    // After a hit the flight is still running, and would move the burst and call Hide again.
    _flight.Kill();
    _model->object().SetActive(false);
    _destroyParticle->Play(transform().position(), true);
    DelayedCall(this, _destroyParticle->lifeTime(), [this] { ReturnToPool(); });
}

}  // namespace minnow
