/*
 * Arms a projectile's collider for one flight and switches it off again at the first character
 * touched, before the hit is dealt.
 */
#include "gameplay/enemies/attacks/projectiles/AttackProjectile.h"

#include "engine/physics/Collider.h"

namespace minnow {

void AttackProjectile::Describe(Fields<AttackProjectile>& fields) {
    fields.Requires<Collider>();
}

void AttackProjectile::Shoot(BaseCombatCharacter& sender, Vector3 destination) {
    _sender = sender;
    GetComponent<Collider>()->setEnabled(true);
    Move(destination);
}

void AttackProjectile::Disarm() {
    GetComponent<Collider>()->setEnabled(false);
}

void AttackProjectile::OnContactEnter(Collider& other) {
    if (const Ref<BaseCombatCharacter> victim = other.GetComponent<BaseCombatCharacter>()) {
        // Disarming comes first, so whatever the hit or the listeners set off meets a projectile
        // that is already off.
        Disarm();
        OnHit(*victim);
        onHit.Dispatch(victim);
        Hide();
    }
}

}  // namespace minnow
