/*
 * Triggers on its own fish after each _cooldown while enabled. A tick that finds the stand already
 * applied sends no new signal.
 */
#include "gameplay/enemies/triggers/CooldownAttackTrigger.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"

namespace minnow {

void CooldownAttackTrigger::Describe(Fields<CooldownAttackTrigger>& fields) {
    fields.Data("_cooldown", &CooldownAttackTrigger::_cooldown).Above(0);
}

void CooldownAttackTrigger::StartTimer() {
    DelayedCall(whileEnabled(), _cooldown, [this] {
        StartTimer();
        Trigger(character());
    });
}

}  // namespace minnow
