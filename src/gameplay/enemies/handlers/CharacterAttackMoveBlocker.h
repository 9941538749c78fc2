#pragma once

#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/handlers/CharacterAttackHandler.h"

namespace minnow {

/// Keeps a fish still during an attack and for a moment after, facing the target if wanted.
class CharacterAttackMoveBlocker final : public CharacterAttackHandler {
public:
    static void Describe(Fields<CharacterAttackMoveBlocker>& fields);

private:
    void OnDisable() override;
    void OnAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;
    void Release();

    bool _lookAt = false;
    bool _lookAtAlways = false;
    float _duration = 0;  // seconds of looking, unless it is always
    float _lookAtSpeed = 0;
    bool _isAttack = false;
    RoutineHandle _look;
    Tween _release;
};

}  // namespace minnow
