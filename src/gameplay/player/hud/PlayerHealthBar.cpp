/*
 * Tells each bar which health module to display, both reached through the player's view.
 */
#include "gameplay/player/hud/PlayerHealthBar.h"

#include "engine/content/Fields.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/ShieldModule.h"

namespace minnow {

Ref<HealthModule> PlayerHealthBar::health() const {
    return upgradeManager()->healthModule();
}

void PlayerShieldBar::Describe(Fields<PlayerShieldBar>& fields) {
    fields.Extends<HealthBarBase>();
    fields.Data("_hpBar", &PlayerShieldBar::_hpBar);
}

// Null when the damage module has no shield; a shield is itself a kind of HealthModule.
Ref<HealthModule> PlayerShieldBar::health() const {
    return upgradeManager()->damageModule().shield();
}

}  // namespace minnow
