#pragma once

#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {

class ForceConfig;

/// Hits `victim` with `damage`, grown with the dealer's level.
void Strike(Ref<BaseCombatCharacter> dealer, BaseCombatCharacter& victim, float damage);

/// Pushes `victim` away from the dealer if it is the player. Nobody else can be pushed.
void KnockBack(const BaseCombatCharacter& dealer, BaseCombatCharacter& victim, const ForceConfig& force);

}  // namespace minnow
