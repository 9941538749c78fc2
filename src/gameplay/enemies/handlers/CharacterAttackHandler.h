#pragma once

#include "gameplay/enemies/FishComponent.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace minnow {

class AnimationApplier;
class CharacterAttack;
class CharacterAttackTrigger;
class ViewPresenter;

/// The base of whatever listens to one attack.
class CharacterAttackHandler : public FishComponent {
public:
    static void Describe(Fields<CharacterAttackHandler>& fields);

protected:
    virtual void OnAttack(BaseCombatCharacter& target) = 0;
    virtual void OnAttackComplete() {}
    virtual void OnDealDamage() {}

private:
    void OnEnable() override;

    Ref<CharacterAttack> _attack;
};

/// Animates the start of an attack, and optionally its end.
class CharacterAttackAnimation final : public CharacterAttackHandler {
public:
    static void Describe(Fields<CharacterAttackAnimation>& fields);

private:
    void OnAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;

    Ref<AnimationApplier> _animationApplier;
    Ref<AnimationApplier> _completeAnimation;
};

/// Plays particles as an attack starts and as it completes. Either may be missing.
class CharacterAttackParticle final : public CharacterAttackHandler {
public:
    static void Describe(Fields<CharacterAttackParticle>& fields);

private:
    void OnAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;

    Ref<ParticleSystem> _startParticle;
    Ref<ParticleSystem> _completeParticle;
};

/// Plays sounds as an attack starts, hits and completes. Any may be missing.
class CharacterAttackSound final : public CharacterAttackHandler {
public:
    static void Describe(Fields<CharacterAttackSound>& fields);

private:
    void OnAttack(BaseCombatCharacter& target) override;
    void OnDealDamage() override;
    void OnAttackComplete() override;

    Ref<AudioSource> _attackSound;
    Ref<AudioSource> _damageSound;
    Ref<AudioSource> _completeSound;
};

/// Shows views for as long as an attack lasts.
class CharacterAttackView final : public CharacterAttackHandler {
public:
    static void Describe(Fields<CharacterAttackView>& fields);

private:
    void OnAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;

    std::vector<Ref<ViewPresenter>> _views;
};

/// Fires a trigger at the player when an attack completes, which chains one attack to another.
class AttackCompleteTrigger final : public CharacterAttackHandler {
public:
    static void Describe(Fields<AttackCompleteTrigger>& fields);

private:
    void OnAttack(BaseCombatCharacter&) override {}
    void OnAttackComplete() override;

    Ref<CharacterAttackTrigger> _trigger;
};

}  // namespace minnow
