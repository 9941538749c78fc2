/*
 * Waits out the delay, then fires a pooled projectile at the target's position of that moment.
 */
#include "gameplay/enemies/attacks/RangeAttack.h"

#include "engine/tween/Tween.h"

namespace minnow {

void RangeAttack::Describe(Fields<RangeAttack>& fields) {
    fields.Extends<CharacterAttack>();
    fields.Data("_projectilePool", &RangeAttack::_projectilePool);
    fields.Data("_delay", &RangeAttack::_delay).AtLeast(0);
}

void RangeAttack::OnAttack(BaseCombatCharacter& target) {
    DelayedCall(this, _delay, [this, victim = Ref(&target)] {
        if (victim && !character().isDead()) {
            _projectilePool.Get()->Shoot(character(), victim->transform().position());
        }
        // Sent even when no shot was fired, or whoever waits for the end would wait forever.
        onAttackComplete.Dispatch();
    });
}

}  // namespace minnow
