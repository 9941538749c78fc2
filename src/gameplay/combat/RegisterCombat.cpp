#include "gameplay/combat/RegisterCombat.h"

#include "engine/content/Registry.h"
#include "gameplay/combat/AStarMovementAnimator.h"
#include "gameplay/combat/CombatCharacterLinker.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/DamageReturnModule.h"
#include "gameplay/combat/RotationFreezer.h"
#include "gameplay/combat/ShieldModule.h"

namespace minnow {

void RegisterCombat(Registry& registry) {
    registry.Add<CombatCharacter, CombatCharacterLinker>();
    registry.Add<DamageModule, DamageReturnModule, HealthModule, ShieldModule>();
    registry.Add<AStarMovementAnimator, RotationFreezer>();
}

}  // namespace minnow
