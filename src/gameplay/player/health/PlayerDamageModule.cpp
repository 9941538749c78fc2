/*
 * Passes a hit's amount through a modifier that the attack config picks by level difference.
 */
#include "gameplay/player/health/PlayerDamageModule.h"

#include "engine/content/Fields.h"
#include "gameplay/player/growth/PlayerAttackConfig.h"

namespace minnow {

void PlayerDamageModule::Describe(Fields<PlayerDamageModule>& fields) {
    fields.Extends<DamageModule>();
    fields.Data("_attackConfig", &PlayerDamageModule::_attackConfig);
}

float PlayerDamageModule::GetDamage(Ref<BaseCombatCharacter> dealer, float amount) {
    // A hit from nobody counts as one from an equal.
    const int levelDelta = dealer ? character().level() - dealer->level() : 0;
    // The sign matters: a level 5 player hit by a level 7 dealer looks up -2, the reverse looks up
    // 2.
    return _attackConfig->GetDeltaConfig(levelDelta).applyDamageModifier.ApplyModifier(amount);
}

}  // namespace minnow
