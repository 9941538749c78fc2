/*
 * Listens to the damage module and its shield, and answers both signals with the same timed buff
 * on the damage blocker. The two subscriptions are made together on enable.
 */
#include "gameplay/player/health/PlayerDamageBlocker.h"

#include "core/values/BuffModule.h"
#include "engine/content/Fields.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/ShieldModule.h"

namespace minnow {

void PlayerDamageBlocker::Describe(Fields<PlayerDamageBlocker>& fields) {
    fields.Data("_blockDuration", &PlayerDamageBlocker::_blockDuration).AtLeast(0);
}

void PlayerDamageBlocker::OnEnable() {
    DamageModule& damage = character().damageModule();
    damage.onApplyDamage.WhileEnabled(this, &PlayerDamageBlocker::OnApplyDamage);
    // A hit that the shield absorbs never reaches onApplyDamage.
    if (const Ref<ShieldModule> shield = damage.shield()) {
        // The shield is looked up here alone, so one that turns up later is heard from the next
        // enable on.
        shield->onDamage.WhileEnabled(this, &PlayerDamageBlocker::OnDamage);
    }
}

void PlayerDamageBlocker::Block() {
    character().damageModule().damageBlocker.buffModule().ApplyBuff(this, _blockDuration, this);
}

}  // namespace minnow
