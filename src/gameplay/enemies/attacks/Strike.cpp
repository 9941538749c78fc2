/*
 * Deals attack damage, first grown through FishGrowth for the dealer, and pushes a hit player
 * through its force module.
 */
#include "gameplay/enemies/attacks/Strike.h"

#include "engine/scene/Object.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/enemies/FishGrowth.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/locomotion/ForceModule.h"

namespace minnow {

bool Strike(Ref<BaseCombatCharacter> dealer, BaseCombatCharacter& victim, float damage) {
    return victim.damageModule().TryDamage(dealer, FishGrowth::DamageOf(dealer, damage));
}

void KnockBack(const BaseCombatCharacter& dealer, BaseCombatCharacter& victim, const ForceConfig& force) {
    // The cast is the filter: for a victim that is not a PlayerView it gives null, and nothing is
    // pushed.
    if (const auto* player = dynamic_cast<PlayerView*>(&victim)) {
        player->modules().GetModule<ForceModule>()->ApplyForce(dealer.transform(), force);
    }
}

}  // namespace minnow
