#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace minnow {

class AnimationApplier;
class BaseCombatCharacter;
class EatConfig;
class ParticlePool;
class PunchConfig;
class PunchModel;
class TransformPuncher;

/// What a bite and a swallow look like.
class EatAnimation : public Component {
public:
    using Completion = std::function<void(BaseCombatCharacter& target)>;

    static void Describe(Fields<EatAnimation>& fields);

    /// A bite that wounds.
    void ApplyDamage(BaseCombatCharacter& target, Completion onComplete);
    /// The swallow. It completes when the prey has shrunk away, and not at all if the scene ends first.
    void Apply(BaseCombatCharacter& target, Completion onComplete);
    void FailAttack(BaseCombatCharacter& target, Completion onComplete);
    /// Replaces this animation's running punch.
    void Punch(const PunchConfig& punch);

protected:
    virtual const EatConfig& config() const = 0;
    virtual Transform& punchTarget() const = 0;
    virtual void OnFailAttack(BaseCombatCharacter& /*target*/) {}
    virtual void OnApplyDamage(BaseCombatCharacter& /*target*/) {}
    /// As the swallow begins.
    virtual void OnEat(BaseCombatCharacter& /*target*/) {}
    /// As the prey reaches the mouth.
    virtual void OnStartEat(BaseCombatCharacter& /*target*/) {}

private:
    void CompleteAfter(float seconds, BaseCombatCharacter& target, Completion onComplete);

    Ref<AnimationApplier> _attackAnimation;
    Ref<AnimationApplier> _killAnimation;
    Ref<AnimationApplier> _killCompleteAnimation;
    Ref<AnimationApplier> _cantEatAnimation;
    Ref<ParticlePool> _damageParticle;
    Ref<ParticlePool> _eatParticle;
    Ref<Transform> _eatPoint;  // the mouth

    Ref<TransformPuncher> _transformPuncher;
    Ref<PunchModel> _punchModel;
};

}  // namespace minnow
