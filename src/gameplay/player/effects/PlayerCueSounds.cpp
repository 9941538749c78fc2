/*
 * Plays one sound for each of three player events by subscribing to the modules that announce
 * them, for as long as this component is enabled.
 */
#include "gameplay/player/effects/PlayerCueSounds.h"

#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/locomotion/JumpModule.h"

namespace minnow {

void PlayerCueSounds::Describe(Fields<PlayerCueSounds>& fields) {
    fields.Data("_crit", &PlayerCueSounds::_crit);
    fields.Data("_shield", &PlayerCueSounds::_shield);
    fields.Data("_jump", &PlayerCueSounds::_jump);
}

void PlayerCueSounds::OnEnable() {
    // The eat and jump modules are used unchecked, so the player's container must hold both.
    modules().GetModule<PlayerEatModule>()->critModule.onTrigger.WhileEnabled(this,
                                                                              [this] { _crit->Play(); });
    modules().GetModule<JumpModule>()->onJump.WhileEnabled(this, [this] { _jump->Play(); });
    // The shield is optional, and is looked up once each time this component is enabled; without
    // one, its sound has no subscription.
    if (const Ref<ShieldModule> shield = modules().GetModule<PlayerView>()->damageModule().shield()) {
        shield->onDamage.WhileEnabled(this, [this] { _shield->Play(); });
    }
}

}  // namespace minnow
