/*
 * Two components that hold a trigger's blocker, one while another trigger stands and one while an
 * attack runs. Each adds and removes the hold under its own pointer. Letting go can fire the
 * blocked trigger at once, if it still stands.
 */
#include "gameplay/enemies/triggers/TriggerBlocker.h"

#include "engine/content/Fields.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

void TriggerBlocker::Describe(Fields<TriggerBlocker>& fields) {
    fields.Data("_triggerToListen", &TriggerBlocker::_triggerToListen);
    fields.Data("_triggerToBlock", &TriggerBlocker::_triggerToBlock);
    fields.Data("_unblockDelay", &TriggerBlocker::_unblockDelay).AtLeast(0);
}

void TriggerBlocker::OnEnable() {
    _triggerToListen->onTrigger.WhileEnabled(this, [this] {
        // Without this, a release left over from the last calm would end the new hold early.
        _unblock.Kill();
        _triggerToBlock->blocker().Add(this);
    });
    _triggerToListen->onCalm.WhileEnabled(this, &TriggerBlocker::UnblockSoon);
}

void TriggerBlocker::UnblockSoon() {
    _unblock.Kill();
    // With a delay of 2, a calm at second 5 releases at 7, unless the other trigger fires again
    // before then.
    _unblock = DelayedCall(this, _unblockDelay, [this] { _triggerToBlock->blocker().Remove(this); });
}

void TriggerAttackBlocker::Describe(Fields<TriggerAttackBlocker>& fields) {
    fields.Data("_attackToListen", &TriggerAttackBlocker::_attackToListen);
    fields.Data("_triggerToBlock", &TriggerAttackBlocker::_triggerToBlock);
}

void TriggerAttackBlocker::OnEnable() {
    _attackToListen->onAttack.WhileEnabled(this, [this] { _triggerToBlock->blocker().Add(this); });
    _attackToListen->onAttackComplete.WhileEnabled(this, &TriggerAttackBlocker::Unblock);
}

// Also runs on disabling, when the completion signal would no longer be heard.
void TriggerAttackBlocker::Unblock() {
    _triggerToBlock->blocker().Remove(this);
}

}  // namespace minnow
