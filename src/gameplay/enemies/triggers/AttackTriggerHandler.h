#pragma once

#include "gameplay/enemies/FishComponent.h"

namespace minnow {

class CharacterAttackTrigger;

/// The base of whatever listens to one trigger. It picks up a stand that began while it was disabled.
class AttackTriggerHandler : public FishComponent {
public:
    static void Describe(Fields<AttackTriggerHandler>& fields);

    CharacterAttackTrigger& attackTrigger() const { return *_attackTrigger; }

protected:
    void OnEnable() override;
    void OnDisable() override { OnCalm(); }
    virtual void OnTrigger(BaseCombatCharacter& target) = 0;
    virtual void OnCalm() {}
    /// Reacts now if the trigger stands.
    void TryToTriggerAttack();

private:
    Ref<CharacterAttackTrigger> _attackTrigger;
};

}  // namespace minnow
