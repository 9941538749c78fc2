/*
 * Registers the attack base, the module that enables attacks by id, and the two concrete attacks
 * with their trigger areas. Their shared trigger base is not listed.
 */
#include "gameplay/player/attacks/RegisterPlayerAttacks.h"

#include "engine/content/Registry.h"
#include "gameplay/player/attacks/DamageAreaAttack.h"
#include "gameplay/player/attacks/PlayerAttacksModule.h"
#include "gameplay/player/attacks/PlayerKillAttackZone.h"

namespace minnow {

void RegisterPlayerAttacks(Registry& registry) {
    registry.Add<PlayerAttack, PlayerAttacksModule>();
    registry.Add<DamageAreaAttack, PlayerDamageArea, PlayerKillAttackZone, PlayerEnterDamageZone>();
}

}  // namespace minnow
