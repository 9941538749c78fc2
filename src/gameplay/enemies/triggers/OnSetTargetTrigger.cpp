/*
 * Stands after a hit that has a dealer, and calms once _calmDelay has passed without another.
 */
#include "gameplay/enemies/triggers/OnSetTargetTrigger.h"

#include "engine/content/Fields.h"
#include "gameplay/combat/DamageModule.h"

namespace minnow {

void OnSetTargetTrigger::Describe(Fields<OnSetTargetTrigger>& fields) {
    fields.Data("_calmDelay", &OnSetTargetTrigger::_calmDelay).AtLeast(0);
}

void OnSetTargetTrigger::OnEnable() {
    character().damageModule().onApplyDamage.WhileEnabled(this, &OnSetTargetTrigger::OnApplyDamage);
}

void OnSetTargetTrigger::OnApplyDamage(const DamageInfo& hit) {
    if (hit.damageDealer) {
        // Each such hit restarts the wait: with 1.35 seconds, hits at 0 and 1 calm at 2.35.
        _calm.Kill();
        Trigger(hit.damageDealer);
        _calm = DelayedCall(this, _calmDelay, [this] { Calm(); });
    }
}

}  // namespace minnow
