#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class CharacterAttack;

/// Lets a boss use its attacks in turn, by keeping only one of them enabled.
class AttackModule final : public CombatCharacterComponent {
public:
    static void Describe(Fields<AttackModule>& fields);

private:
    void OnEnable() override;
    void ActivateNextAttack();
    void OnAttackComplete();

    std::vector<Ref<CharacterAttack>> _attacks;
    float _attackDelay = 0;  // seconds of real time before each
    std::size_t _attackIndex = 0;
    Ref<CharacterAttack> _currentAttack;
};

}  // namespace minnow
