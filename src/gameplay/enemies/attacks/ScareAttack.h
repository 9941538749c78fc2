#pragma once

#include "core/values/BuffModel.h"
#include "core/values/ValueModifier.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"

namespace minnow {

/// A dash away from the player, repeated while the trigger stands.
class ScareAttack final : public CharacterAttack {
public:
    static void Describe(Fields<ScareAttack>& fields);

private:
    bool CanAttack(const BaseCombatCharacter&) const override { return !_buff || _buff->completed(); }
    void OnAttack(BaseCombatCharacter& target) override;

    FloatModifier _floatModifier;  // on the fish's speed
    float _buffDuration = 0;       // seconds
    Ref<BuffModel<FloatModifier>> _buff;
};

}  // namespace minnow
