/*
 * Binds a character's parts to their names in content, and answers `source()` with the object's
 * own transform, while `body()` is whatever transform content names.
 */
#include "gameplay/combat/CombatCharacter.h"

#include "engine/scene/Object.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"

namespace minnow {

void CombatCharacter::Describe(Fields<CombatCharacter>& fields) {
    fields.Data("_body", &CombatCharacter::_body);
    fields.Data("_model", &CombatCharacter::_model);
    fields.Data("_combatTeam", &CombatCharacter::_combatTeam);
    fields.Data("_damageModule", &CombatCharacter::_damageModule);
    fields.Data("_healthModule", &CombatCharacter::_healthModule);
}

Transform& CombatCharacter::source() const {
    return transform();
}

}  // namespace minnow
