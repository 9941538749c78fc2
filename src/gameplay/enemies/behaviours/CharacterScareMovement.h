#pragma once

#include "core/values/ValueModifier.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// Makes a fish bolt when it is taken aim at from close by.
class CharacterScareMovement final : public FishComponent {
public:
    static void Describe(Fields<CharacterScareMovement>& fields);

private:
    void OnEnable() override;
    void OnSetAsTarget(Ref<BaseCombatCharacter> attacker);

    float _scareDistance = 0;
    FloatModifier _floatModifier;  // on its speed
    float _buffDuration = 0;       // seconds
};

}  // namespace minnow
