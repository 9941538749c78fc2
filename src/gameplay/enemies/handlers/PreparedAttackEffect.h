#pragma once

#include "core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace minnow {

class PreparedAttack;

/// The base of whatever follows the steps of one prepared attack.
class PreparedAttackEffect : public Component {
public:
    static void Describe(Fields<PreparedAttackEffect>& fields);

protected:
    virtual void Prepare() = 0;
    virtual void StartAttack() = 0;
    virtual void Complete() = 0;

private:
    void OnEnable() override;

    Ref<PreparedAttack> _preparedAttack;
};

/// Plays particles at each step. Any may be missing.
class PrepareAttackParticles final : public PreparedAttackEffect {
public:
    static void Describe(Fields<PrepareAttackParticles>& fields);

private:
    void Prepare() override;
    void StartAttack() override;
    void Complete() override;

    Ref<ParticleSystem> _prepare;
    Ref<ParticleSystem> _start;
    Ref<ParticleSystem> _complete;
    bool _stopAttackOnComplete = false;  // stops `_start` when the strike ends
};

/// Plays a sound at each step. Any may be missing.
class PrepareAttackSound : public PreparedAttackEffect {
public:
    static void Describe(Fields<PrepareAttackSound>& fields);

protected:
    void Prepare() override;
    void StartAttack() override;
    void Complete() override;

private:
    Ref<AudioSource> _prepareSound;
    Ref<AudioSource> _startAttackSound;
    Ref<AudioSource> _completeSound;
};

/// Repeats the sound of the strike for as long as that lasts.
class PrepareAttackSoundLoop final : public PrepareAttackSound {
public:
    static void Describe(Fields<PrepareAttackSoundLoop>& fields);

private:
    void StartAttack() override;
    void Complete() override;
    Routine Loop();

    float _loopDelay = 0;  // seconds
    RoutineHandle _loop;
};

}  // namespace minnow
