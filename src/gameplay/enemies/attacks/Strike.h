#pragma once

#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {

class ForceConfig;

/// Hits `victim` with `damage`, grown with the dealer's level. Gives whether the victim took the hit, which
/// it refuses while it is dead or its damage is blocked, as during a pause.
bool Strike(Ref<BaseCombatCharacter> dealer, BaseCombatCharacter& victim, float damage);

/// Pushes `victim` away from the dealer if it is the player. Nobody else can be pushed, and only a hit that
/// was taken should push.
void KnockBack(const BaseCombatCharacter& dealer, BaseCombatCharacter& victim, const ForceConfig& force);

}  // namespace minnow
