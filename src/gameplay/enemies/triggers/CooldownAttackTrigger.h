#pragma once

#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

/// Stands up by the clock, with its own fish as the target. Calming it is up to others.
class CooldownAttackTrigger final : public CharacterAttackTrigger {
public:
    static void Describe(Fields<CooldownAttackTrigger>& fields);

private:
    void OnEnable() override { StartTimer(); }
    /// Unlike the other kinds, it keeps its stand.
    void OnDisable() override {}
    void StartTimer();

    float _cooldown = 5;  // seconds
};

}  // namespace minnow
