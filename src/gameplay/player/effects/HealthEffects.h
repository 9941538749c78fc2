#pragma once

#include "gameplay/combat/effects/TakeDamageFx.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace minnow {

class SoundPool;

/// Sounds each hit that reaches its character's health.
class DamageSound final : public TakeDamageFx {
public:
    static void Describe(Fields<DamageSound>& fields);

private:
    void OnApplyDamage(const DamageInfo&) override;

    Ref<AudioSource> _source;
};

/// Sounds each heal of its character.
class HealSound final : public CombatCharacterComponent {
public:
    static void Describe(Fields<HealSound>& fields);

private:
    void OnEnable() override;

    Ref<SoundPool> _healPool;
};

/// Plays particles when its character is revived.
class ReviveParticle final : public CombatCharacterComponent {
public:
    static void Describe(Fields<ReviveParticle>& fields);

private:
    void OnEnable() override;

    Ref<ParticleSystem> _source;
};

/// Sounds each revive of its character.
class ReviveSound final : public CombatCharacterComponent {
public:
    static void Describe(Fields<ReviveSound>& fields);

private:
    void OnEnable() override;

    Ref<AudioSource> _source;
};

}  // namespace minnow
