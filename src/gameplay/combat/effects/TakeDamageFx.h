#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"
#include "gameplay/combat/DamageInfo.h"

namespace minnow {

class AnimationApplier;
class EmissionBlinker;
class HapticModule;
class ParticlePool;

/// Reacts to each hit that reaches its character's health.
class TakeDamageFx : public CombatCharacterComponent {
protected:
    void OnEnable() override;
    virtual void OnApplyDamage(const DamageInfo& hit) = 0;
};

/// Flinches.
class TakeDamageAnimation final : public TakeDamageFx {
public:
    static void Describe(Fields<TakeDamageAnimation>& fields);

private:
    void OnApplyDamage(const DamageInfo&) override;

    Ref<AnimationApplier> _animation;
};

/// Flashes the model, and perhaps shakes the phone.
class TakeDamageBlink final : public TakeDamageFx {
public:
    static void Describe(Fields<TakeDamageBlink>& fields);

private:
    void OnDisable() override;
    void OnApplyDamage(const DamageInfo&) override;

    Ref<EmissionBlinker> _blinker;
    bool _haptic = false;
    Ref<HapticModule> _hapticModule;
};

/// Bursts into particles where it stands.
class TakeDamageParticle final : public TakeDamageFx {
public:
    static void Describe(Fields<TakeDamageParticle>& fields);

private:
    void OnApplyDamage(const DamageInfo&) override;

    Ref<ParticlePool> _particlePool;
};

}  // namespace minnow
