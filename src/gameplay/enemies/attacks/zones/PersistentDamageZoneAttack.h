#pragma once

#include "core/pools/MonoPool.h"
#include "gameplay/enemies/attacks/PreparedAttack.h"
#include "gameplay/enemies/attacks/zones/EnterDamageZone.h"

namespace minnow {

/// A prepared attack whose strike leaves a zone behind, which stays when the fish has moved on or died.
class PersistentDamageZoneAttack : public PreparedAttack {
public:
    static void Describe(Fields<PersistentDamageZoneAttack>& fields);

protected:
    virtual Vector3 GetDestination(const BaseCombatCharacter& target) const;

private:
    void OnStartAttack(BaseCombatCharacter& target) override;

    MonoPool<EnterDamageZone> _damageZones;
    float _zoneActiveDuration = 0;          // seconds until the zone is gone
    float _zoneColliderActiveDuration = 0;  // seconds until it starts to hurt
};

}  // namespace minnow
