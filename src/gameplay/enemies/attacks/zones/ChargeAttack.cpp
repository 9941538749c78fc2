/*
 * Turns the fish towards its target, lays the lane view in the world, then dashes the fish along
 * its own forward direction. The lane leaves the fish's tree for the attack and is put back once
 * its hiding is done.
 */
#include "gameplay/enemies/attacks/zones/ChargeAttack.h"

#include "core/maths/VectorExtensions.h"
#include "engine/tween/TransformTweens.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void ChargeAttack::Describe(Fields<ChargeAttack>& fields) {
    fields.Extends<DamageZoneAttack>();
    fields.Data("_attackView", &ChargeAttack::_attackView);
    fields.Data("_rotateDuration", &ChargeAttack::_rotateDuration).AtLeast(0);
    fields.Data("_dashCurve", &ChargeAttack::_dashCurve);
    fields.Data("_dashDistance", &ChargeAttack::_dashDistance).AtLeast(0);
    fields.Data("_duration", &ChargeAttack::_duration).AtLeast(0);
}

void ChargeAttack::OnPrepareStart(BaseCombatCharacter& target) {
    DamageZoneAttack::OnPrepareStart(target);
    // Kept from the first wind-up, because a later one may begin while the lane is still detached
    // and has no parent to read.
    if (!_viewParent) {
        _viewParent = _attackView->transform().parent();
    }
    Transform& fish = character().transform();
    // Aiming at the fish's own height keeps it from tilting up or down.
    const Vector3 aim = WithY(target.transform().position(), fish.position().y);
    _turn = TweenLookAt(this, fish, aim, _rotateDuration).OnComplete([this] {
        _attackView->transform().SetParent(nullptr);
        _attackView->Show(this);
    });
}

void ChargeAttack::OnStartAttack(BaseCombatCharacter& target) {
    DamageZoneAttack::OnStartAttack(target);
    Transform& fish = character().transform();
    const Vector3 end = ReachableEnd(fish.forward() * Scaled(_dashDistance));
    _dash = TweenPosition(this, fish, end, _duration).SetEase(_dashCurve);
}

void ChargeAttack::OnAttackComplete() {
    DamageZoneAttack::OnAttackComplete();
    _turn.Kill();
    // A living fish may finish its dash after the attack ends; a dead one stops where it is.
    if (character().isDead()) {
        _dash.Kill();
    }
    _attackView->Hide(this, [this] {
        Transform& lane = _attackView->transform();
        // The parent goes first, since the local position and rotation are relative to it.
        lane.SetParent(_viewParent);
        lane.setLocalPosition(Vector3(0));
        lane.setLocalRotation(kNoRotation);
    });
}

}  // namespace minnow
