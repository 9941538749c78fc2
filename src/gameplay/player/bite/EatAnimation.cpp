/*
 * Plays the looks of a wounding bite, a failed bite and a swallow, and reports back through a
 * completion. The two bites play at once and complete after a configured delay. The swallow moves
 * the prey's source transform into the mouth, shrinks it, completes, and only later returns it to
 * its old parent. Derived classes supply the config and the punch target, and hook into each
 * stage.
 */
#include "gameplay/player/bite/EatAnimation.h"

#include <utility>

#include "core/pools/ParticlePool.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/combat/BaseCombatCharacter.h"
#include "gameplay/player/bite/EatConfig.h"
#include "services/animation/AnimationApplier.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {
namespace {

// Counted from the completion, so the prey's object stays active for these four seconds after it
// is reported eaten.
constexpr float kDigestion = 4;  // seconds until a swallowed fish leaves the mouth's tree

void Play(const Ref<AnimationApplier>& animation) {
    if (animation) {
        animation->Apply();
    }
}

void Play(const Ref<ParticlePool>& particles, const Transform& at) {
    if (particles) {
        particles->Play(at.position());
    }
}

}  // namespace

void EatAnimation::Describe(Fields<EatAnimation>& fields) {
    fields.Data("_attackAnimation", &EatAnimation::_attackAnimation).Optional();
    fields.Data("_killAnimation", &EatAnimation::_killAnimation).Optional();
    fields.Data("_killCompleteAnimation", &EatAnimation::_killCompleteAnimation);
    fields.Data("_cantEatAnimation", &EatAnimation::_cantEatAnimation).Optional();
    fields.Data("_damageParticle", &EatAnimation::_damageParticle).Optional();
    fields.Data("_eatParticle", &EatAnimation::_eatParticle).Optional();
    fields.Data("_eatPoint", &EatAnimation::_eatPoint);
    fields.Inject(&EatAnimation::_transformPuncher);
}

// Shows the bite only; no damage is dealt here.
void EatAnimation::ApplyDamage(BaseCombatCharacter& target, Completion onComplete) {
    Play(_damageParticle, target.source());
    Play(_attackAnimation);
    Punch(*config().damagePunchConfig);
    OnApplyDamage(target);
    CompleteAfter(config().nextAttackDelay, target, std::move(onComplete));
}

void EatAnimation::Apply(BaseCombatCharacter& target, Completion onComplete) {
    Play(_eatParticle, target.transform());
    Play(_killAnimation);
    OnEat(target);

    const Ref<BaseCombatCharacter> prey = target;
    Transform& source = target.source();
    const Ref<Transform> home = source.parent();
    // Under the eat point, local position zero is the mouth itself, so the pull keeps its aim
    // while the player moves.
    source.SetParent(_eatPoint);

    // Both the shrink callback and OnKill hold this closure and share one pending completion. The
    // first call empties it, so the second does nothing. If the prey is gone, the completion is
    // dropped.
    const auto completeOnce = [prey, pending = std::make_shared<Completion>(std::move(onComplete))] {
        if (const Completion complete = std::exchange(*pending, {}); complete && prey) {
            complete(*prey);
        }
    };
    const MoveConfig& pull = *config().moveToMouthConfig;
    // With a start delay of 0.1 s, a pull of 0.2 s, an eat delay of 0.1 s and a shrink of 0.2 s,
    // the completion comes at 0.6 s and the prey is switched off at 4.6 s. The turn is joined to
    // the pull, so it adds no time.
    StartSequence(this)
        .SetLink(target.object())
        .AppendInterval(config().startEatDelay)
        .Append(TweenLocalPosition(this, source, Vector3(0), pull.duration).SetEase(pull.ease()))
        .Join(TweenLocalRotation(this, source, kNoRotation, pull.duration).SetEase(pull.ease()))
        .AppendCallback([this, prey] {
            OnStartEat(*prey);
            _killCompleteAnimation->Apply();
            Punch(*config().eatPunchConfig);
        })
        .AppendInterval(config().eatDelay)
        .Append(TweenScale(this, source, 0, config().eatingScaleDownDuration))
        .AppendCallback([this, prey, completeOnce] {
            Play(_eatParticle, prey->source());
            prey->source().setLocalScale(Vector3(0));
            prey->source().object().SetActive(false);
            completeOnce();
        })
        .AppendInterval(kDigestion)
        .AppendCallback([prey, home] {
            // The source goes home before the prey is switched off, so it no longer hangs in the
            // player's tree.
            prey->source().SetParent(home);
            prey->object().SetActive(false);
        })
        .OnKill(completeOnce);
}

void EatAnimation::FailAttack(BaseCombatCharacter& target, Completion onComplete) {
    Play(_cantEatAnimation);
    Punch(*config().failAttackPunch);
    OnFailAttack(target);
    CompleteAfter(config().onFailAttackDelay, target, std::move(onComplete));
}

// The last punch is removed first, so quick bites do not stack their punches on the target.
void EatAnimation::Punch(const PunchConfig& punch) {
    _transformPuncher->Remove(_punchModel);
    _punchModel = _transformPuncher->Punch(punchTarget(), punch);
}

void EatAnimation::CompleteAfter(float seconds, BaseCombatCharacter& target, Completion onComplete) {
    // An empty completion schedules nothing, since calling an empty std::function would throw.
    if (onComplete) {
        DelayedCall(this, seconds, [prey = Ref(&target), onComplete = std::move(onComplete)] {
            onComplete(*prey);
        }).SetLink(target);
    }
}

}  // namespace minnow
