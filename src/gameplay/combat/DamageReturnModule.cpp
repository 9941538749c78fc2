/*
 * Answers each hit that reached health with one of its own, while enabled.
 */
#include "gameplay/combat/DamageReturnModule.h"

#include "gameplay/combat/DamageModule.h"

namespace minnow {

void DamageReturnModule::OnEnable() {
    character().damageModule().onApplyDamage.WhileEnabled(this, &DamageReturnModule::OnApplyDamage);
}

void DamageReturnModule::OnApplyDamage(const DamageInfo& hit) {
    // Without a dealer there is nobody to hit, and answering the character's own hit would set
    // this off again.
    if (hit.damageDealer && hit.damageDealer != &character()) {
        hit.damageDealer->damageModule().TryDamage(character(), returnDamage.Value());
    }
}

}  // namespace minnow
