/*
 * Lets a trigger through only for a living target and an active fish, then asks the kind's
 * CanAttack before OnAttack runs and the start is announced.
 */
#include "gameplay/enemies/attacks/CharacterAttack.h"

#include "engine/scene/Object.h"

namespace minnow {

void CharacterAttack::OnTrigger(BaseCombatCharacter& target) {
    if (!target.isDead() && character().object().activeInHierarchy()) {
        Attack(target);
    }
}

void CharacterAttack::Attack(BaseCombatCharacter& target) {
    if (character().isDead() || !CanAttack(target)) {
        return;
    }
    OnAttack(target);
    if (!externalStartEvent()) {
        onAttack.Dispatch(target);
    }
}

}  // namespace minnow
