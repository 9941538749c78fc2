/*
 * Both methods go through the virtual health module, so they act on whichever one the subclass
 * returns.
 */
#include "gameplay/combat/BaseCombatCharacter.h"

#include "gameplay/combat/HealthModule.h"

namespace minnow {

bool BaseCombatCharacter::isDead() const {
    return healthModule().isDead();
}

void BaseCombatCharacter::DealPureDamage(float amount) {
    healthModule().Damage(amount);
}

}  // namespace minnow
