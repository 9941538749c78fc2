/*
 * Takes a zone from a pool at the strike, places it in the world with its collider off, and lets
 * two timers arm it and give it back.
 */
#include "gameplay/enemies/attacks/zones/PersistentDamageZoneAttack.h"

#include "engine/physics/Collider.h"

namespace minnow {

void PersistentDamageZoneAttack::Describe(Fields<PersistentDamageZoneAttack>& fields) {
    fields.Extends<PreparedAttack>();
    fields.Data("_damageZones", &PersistentDamageZoneAttack::_damageZones);
    fields.Data("_zoneActiveDuration", &PersistentDamageZoneAttack::_zoneActiveDuration).AtLeast(0);
    fields.Data("_zoneColliderActiveDuration", &PersistentDamageZoneAttack::_zoneColliderActiveDuration)
        .AtLeast(0);
}

// By default the zone lands where the fish is; a subclass may choose another place from the
// target.
Vector3 PersistentDamageZoneAttack::GetDestination(const BaseCombatCharacter&) const {
    return character().source().position();
}

void PersistentDamageZoneAttack::OnStartAttack(BaseCombatCharacter& target) {
    const Ref<EnterDamageZone> zone = _damageZones.Get();
    zone->transform().SetParent(nullptr);
    zone->transform().setPosition(GetDestination(target));
    zone->collider().setEnabled(false);
    zone->SetAttackCombatCharacter(character());
    // Both timers hold the zone itself, so overlapping strikes don't mix up their zones. One
    // already back in the pool is not armed.
    DelayedCall(this, _zoneColliderActiveDuration, [zone] { zone->collider().setEnabled(zone->isTook()); });
    DelayedCall(this, _zoneActiveDuration, [zone] { zone->ReturnToPool(); });
}

}  // namespace minnow
