#pragma once

#include <optional>

#include "core/values/Blocker.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

class ITriggerCondition;

/// Tells a fish's attacks when to start. It stands from `Trigger` to `Calm`, and fires once for each stand:
/// as soon as nothing blocks it and the conditions on its object agree.
class CharacterAttackTrigger : public FishComponent {
public:
    bool triggered() const { return _triggered; }
    /// Whether `onTrigger` has been dispatched for this stand.
    bool appliedTrigger() const { return _appliedTrigger; }
    Ref<BaseCombatCharacter> target() const { return _target; }
    const std::vector<Ref<ITriggerCondition>>& condition();
    /// Its release fires a standing trigger anew.
    Blocker& blocker();

    void Trigger(Ref<BaseCombatCharacter> combatCharacter);
    void TriggerExternal(Ref<BaseCombatCharacter> combatCharacter) { Trigger(combatCharacter); }
    void Calm();
    void CalmWithoutSignal();

    TheSignal<Ref<BaseCombatCharacter>> onTrigger;
    TheSignal<> onCalm;

protected:
    void OnDisable() override { Calm(); }
    virtual void OnCalm() {}
    bool isBlocked() const { return _blocker && _blocker->isBlocked(); }

private:
    void UnBlock();

    bool _appliedTrigger = false;
    bool _triggered = false;
    Ref<BaseCombatCharacter> _target;
    std::optional<std::vector<Ref<ITriggerCondition>>> _condition;
    std::unique_ptr<Blocker> _blocker;
};

/// A trigger that only others fire.
class ExternalTrigger final : public CharacterAttackTrigger {};

}  // namespace minnow
