/*
 * Holds the state of one stand and decides when its signal goes out. Trigger records the target
 * before it asks the blocker and the conditions, so that a release of the blocker can try again
 * with the same target.
 */
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

#include "gameplay/enemies/triggers/TriggerCondition.h"

namespace minnow {

const std::vector<Ref<ITriggerCondition>>& CharacterAttackTrigger::condition() {
    return _condition ? *_condition : _condition.emplace(GetComponents<ITriggerCondition>());
}

Blocker& CharacterAttackTrigger::blocker() {
    if (!_blocker) {
        // A new block clears the applied flag, or the retry on release would return early in
        // Trigger.
        _blocker = std::make_unique<Blocker>([this] { _appliedTrigger = false; }, [this] { UnBlock(); });
    }
    return *_blocker;
}

void CharacterAttackTrigger::Trigger(Ref<BaseCombatCharacter> combatCharacter) {
    if (_appliedTrigger) {
        return;
    }
    _triggered = true;
    _target = combatCharacter;
    const auto agrees = [this](const Ref<ITriggerCondition>& gate) { return gate->CanTrigger(*_target); };
    if (!isBlocked() && std::ranges::all_of(condition(), agrees)) {
        _appliedTrigger = true;
        onTrigger.Dispatch(combatCharacter);
    }
}

void CharacterAttackTrigger::UnBlock() {
    if (_triggered && _target) {
        Trigger(_target);
    }
}

void CharacterAttackTrigger::Calm() {
    // The state is cleared before the signal, so listeners already find triggered() false.
    // MultipleAttackTriggers counts on this.
    CalmWithoutSignal();
    onCalm.Dispatch();
}

void CharacterAttackTrigger::CalmWithoutSignal() {
    _appliedTrigger = false;
    _triggered = false;
    _target = nullptr;
    OnCalm();
}

}  // namespace minnow
