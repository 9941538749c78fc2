#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class AnimationApplier;

/// Reacts to the death of its character.
class CharacterDieFx : public CombatCharacterComponent {
protected:
    void OnEnable() override;
    virtual void OnDie() = 0;
};

/// Plays the dying animation.
class DieAnimation final : public CharacterDieFx {
public:
    static void Describe(Fields<DieAnimation>& fields);

private:
    void OnDie() override;

    Ref<AnimationApplier> _animation;
};

/// Switches off what a dead character has no use for.
class CharacterDieDisabler final : public CharacterDieFx {
public:
    static void Describe(Fields<CharacterDieDisabler>& fields);

private:
    void OnDie() override;

    std::vector<Ref<Object>> _toDisable;
};

}  // namespace minnow
