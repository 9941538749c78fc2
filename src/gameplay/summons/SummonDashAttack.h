#pragma once

#include "engine/routine/Routine.h"
#include "gameplay/player/bite/EatModule.h"

namespace engine {
class AudioSource;
}

namespace minnow {

class AnimationApplier;
class Summon;

/// A companion's dash: it homes in on a fish, bites what its trigger meets, and coasts on a little.
class SummonDashAttack final : public Component {
public:
    static void Describe(Fields<SummonDashAttack>& fields);

    /// Does nothing during a dash.
    void Attack(BaseCombatCharacter& target);

private:
    void OnContactEnter(Collider& other) override;
    Routine Dash();
    void SetDashing(bool dashing);
    void Bite();
    void TurnToTarget();
    /// Gives false, and stays, where the way is not walkable.
    bool Advance(float distance);

    Ref<Summon> _summon;
    float _dashSpeed = 0;                    // times the companion's base speed
    float _dashAngularSpeed = 0;             // degrees a second
    float _minDashDuration = 0;              // seconds
    float _attackCompleteDelay = 0;          // seconds of coasting after the bite
    float _maxAttackDistanceMultiplier = 0;  // of the base speed: this far, it gives up the chase
    Ref<AudioSource> _sfx;
    Ref<AnimationApplier> _speedAnimation;

    RoutineHandle _dash;
    Ref<BaseCombatCharacter> _currentTarget;
    EatModule::Characters _enteredCharacters;
    bool _isAttack = false;  // still chasing
};

}  // namespace minnow
