/*
 * Turns the fish after its target during the wind-up, then moves it straight ahead at a steady
 * speed until the path or the attack ends.
 */
#include "gameplay/enemies/attacks/zones/FollowDamageZoneAttack.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/enemies/movement/KeepFacing.h"

namespace minnow {

void FollowDamageZoneAttack::Describe(Fields<FollowDamageZoneAttack>& fields) {
    fields.Extends<DamageZoneAttack>();
    fields.Data("_followSpeed", &FollowDamageZoneAttack::_followSpeed).AtLeast(0);
}

void FollowDamageZoneAttack::OnPrepareStart(BaseCombatCharacter& target) {
    DamageZoneAttack::OnPrepareStart(target);
    _look = StartRoutine(this, KeepFacing(character().source(), target.transform(), _followSpeed));
}

void FollowDamageZoneAttack::OnStartAttack(BaseCombatCharacter& target) {
    DamageZoneAttack::OnStartAttack(target);
    // Turning must end before the forward direction is read, or the fish would swing away from its
    // path.
    _look.Stop();
    Transform& fish = character().source();
    const float speed = Scaled(_followSpeed);
    const Vector3 end = ReachableEnd(fish.forward() * speed * attackDuration());
    // By frames: a fish has no body to smooth physics steps, and would judder.
    const float seconds = speed > 0 ? glm::distance(fish.position(), end) / speed : 0;
    _follow = TweenPosition(this, fish, end, seconds).SetEase(Ease::Linear);
}

void FollowDamageZoneAttack::OnAttackComplete() {
    DamageZoneAttack::OnAttackComplete();
    _look.Stop();
    _follow.Kill();
}

}  // namespace minnow
