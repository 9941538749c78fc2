#pragma once

#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

/// Stands from when the first of several triggers fires until the last has calmed.
class MultipleAttackTriggers final : public CharacterAttackTrigger {
public:
    static void Describe(Fields<MultipleAttackTriggers>& fields);

private:
    void OnEnable() override;
    void OnAnyTrigger(Ref<BaseCombatCharacter> target);
    void OnAnyCalm();

    std::vector<Ref<CharacterAttackTrigger>> _triggers;
};

}  // namespace minnow
