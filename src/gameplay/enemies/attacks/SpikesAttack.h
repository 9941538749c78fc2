#pragma once

#include "gameplay/enemies/attacks/CharacterAttack.h"

namespace minnow {

class AnimationApplier;
class ViewPresenter;

/// Raises spikes for a while, during which the fish cannot be bitten.
class SpikesAttack final : public CharacterAttack {
public:
    static void Describe(Fields<SpikesAttack>& fields);

private:
    void OnEnable() override;
    void OnAttack(BaseCombatCharacter& target) override;
    void LowerSpikes();

    float _duration = 0;  // seconds
    Ref<AnimationApplier> _boolAnimation;
    Ref<Object> _activateObject;
    Ref<ViewPresenter> _viewToHide;  // may be empty
};

}  // namespace minnow
