/*
 * Turns the player's contacts into a stand: entering triggers, and leaving calms after a delay.
 * With _repeat set, a chain of delayed calls calms and triggers again until the stand is over.
 */
#include "gameplay/enemies/triggers/ColliderAttackTrigger.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "gameplay/player/PlayerTarget.h"

namespace minnow {

void ColliderAttackTrigger::Describe(Fields<ColliderAttackTrigger>& fields) {
    fields.Data("_calmDelay", &ColliderAttackTrigger::_calmDelay).AtLeast(0);
    fields.Data("_repeat", &ColliderAttackTrigger::_repeat);
    fields.Data("_repeatDelay", &ColliderAttackTrigger::_repeatDelay).AtLeast(0);
    fields.Requires<Collider>();
}

void ColliderAttackTrigger::OnContactEnter(Collider& other) {
    if (const Ref<PlayerTarget> playerTarget = other.GetComponent<PlayerTarget>()) {
        // A return within the delay keeps the stand: with a delay of 2, coming back after 1 second
        // cancels the calm.
        _calm.Kill();
        Trigger(playerTarget->view());
        if (_repeat) {
            ScheduleRepeat();
        }
    }
}

void ColliderAttackTrigger::OnContactExit(Collider& other) {
    _repetition.Kill();
    if (other.GetComponent<PlayerTarget>()) {
        _calm.Kill();
        _calm = DelayedCall(this, _calmDelay, [this] { Calm(); }).SetUnscaled();
    }
}

void ColliderAttackTrigger::ScheduleRepeat() {
    _repetition.Kill();
    _repetition = DelayedCall(this, _repeatDelay, [this] {
        if (triggered()) {
            // Copied first, because Calm clears the target. Calm has to come before Trigger, which
            // ignores calls while the stand is already applied.
            const Ref<BaseCombatCharacter> again = target();
            Calm();
            Trigger(again);
            ScheduleRepeat();
        }
    });
}

}  // namespace minnow
