/*
 * Answers a trigger's firing and calming by steering the fish or showing views. OnTrigger puts an
 * effect in place with this as its key, and OnCalm takes it off by the same key.
 * AttackTriggerLookAt has no OnCalm, as its hold ends with its turn.
 */
#include "gameplay/enemies/handlers/TriggerHandlers.h"

#include "core/maths/VectorExtensions.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/enemies/movement/KeepFacing.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void AttackTriggerFollowTarget::Describe(Fields<AttackTriggerFollowTarget>& fields) {
    fields.Extends<AttackTriggerHandler>();
    fields.Data("_followDuration", &AttackTriggerFollowTarget::_followDuration).AtLeast(0);
}

void AttackTriggerFollowTarget::OnTrigger(BaseCombatCharacter& target) {
    characterView().autoMovement().autoMoveBlocker.buffModule().ApplyBuff(this, _followDuration, this);
    characterView().movement().FollowTarget(target.transform());
}

// With _followDuration at 2 and a calm after 5 seconds, the hold on wandering has already run out
// and only the follow is left to end. StopFollow takes no key, so it ends whatever follow the fish
// has.
void AttackTriggerFollowTarget::OnCalm() {
    characterView().autoMovement().autoMoveBlocker.Remove(this);
    characterView().movement().StopFollow();
}

void AttackTriggerLookAt::Describe(Fields<AttackTriggerLookAt>& fields) {
    fields.Extends<AttackTriggerHandler>();
    fields.Data("_lookAtDuration", &AttackTriggerLookAt::_lookAtDuration).AtLeast(0);
    fields.Data("_maxLookAtDistance", &AttackTriggerLookAt::_maxLookAtDistance).AtLeast(0);
    fields.Data("_revertDirection", &AttackTriggerLookAt::_revertDirection);
}

void AttackTriggerLookAt::OnTrigger(BaseCombatCharacter& target) {
    // A target out of range neither stops the fish nor disturbs a turn already under way.
    if (!IsWithin(target, _maxLookAtDistance)) {
        return;
    }
    // The old turn must not go on beside the new one. Both use the same blocker key, so the end of
    // the new turn lifts the hold.
    _turn.Kill();
    characterView().movement().blocker().Add(this);
    Transform& fish = character().transform();
    // Dropping the height keeps the fish level. From (0, 1, 0) to a target at (3, 5, 4) the offset
    // is (3, 4, 4), flattened to (3, 0, 4) and normalized to (0.6, 0, 0.8); _revertDirection makes
    // that (-0.6, 0, -0.8).
    const Vector3 toTarget = Normalized(WithY(target.transform().position() - fish.position(), 0));
    _turn = TweenRotation(this, fish, LookRotation(_revertDirection ? -toTarget : toTarget), _lookAtDuration)
                .OnComplete([this] { characterView().movement().blocker().Remove(this); });
}

void AttackTriggerMovementBlocker::Describe(Fields<AttackTriggerMovementBlocker>& fields) {
    fields.Extends<AttackTriggerHandler>();
    fields.Data("_lookAtSpeed", &AttackTriggerMovementBlocker::_lookAtSpeed).AtLeast(0);
}

void AttackTriggerMovementBlocker::OnTrigger(BaseCombatCharacter& target) {
    characterView().movement().blocker().Add(this);
    // A repeated trigger leaves the running routine alone, so the fish goes on facing the target
    // that started it.
    if (!_look.active()) {
        _look = StartRoutine(this, KeepFacing(character().transform(), target.transform(), _lookAtSpeed));
    }
}

void AttackTriggerMovementBlocker::OnCalm() {
    characterView().movement().blocker().Remove(this);
    _look.Stop();
}

void AttackTriggerSpeedBoost::Describe(Fields<AttackTriggerSpeedBoost>& fields) {
    fields.Extends<AttackTriggerHandler>();
    fields.Data("_speedModifier", &AttackTriggerSpeedBoost::_speedModifier);
    fields.Data("_buffDuration", &AttackTriggerSpeedBoost::_buffDuration).AtLeast(0);
}

void AttackTriggerSpeedBoost::OnTrigger(BaseCombatCharacter&) {
    characterView().movement().speed().buffModule().ApplyBuff(this, _buffDuration, _speedModifier);
}

// Cuts the boost short if _buffDuration is not over yet.
void AttackTriggerSpeedBoost::OnCalm() {
    characterView().movement().speed().RemoveModifier(this);
}

void AttackTriggerView::Describe(Fields<AttackTriggerView>& fields) {
    fields.Extends<AttackTriggerHandler>();
    fields.Data("_views", &AttackTriggerView::_views).NotEmpty();
}

void AttackTriggerView::OnTrigger(BaseCombatCharacter&) {
    for (const Ref<ViewPresenter>& view : _views) {
        view->Show(this);
    }
}

// Must go over the same views, with the same key, as OnTrigger.
void AttackTriggerView::OnCalm() {
    for (const Ref<ViewPresenter>& view : _views) {
        view->Hide(this);
    }
}

}  // namespace minnow
