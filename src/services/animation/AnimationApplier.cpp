/*
 * Writes one named animator parameter, with the kind and value set in content or passed by the
 * caller. Calls narrow step by step: a linker gives its animator, and the overload that takes an
 * animator makes the engine call. The applier's own linker is found on first use and kept.
 */
#include "services/animation/AnimationApplier.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {
namespace {

// Seconds to undo root motion.
constexpr float kReturnTime = 0.1f;
// Longer than the way back: the object is at its origin after 0.1 seconds and goes on turning for
// another 0.25.
constexpr float kTurnBackTime = 0.35f;

}  // namespace

void AnimationApplier::Describe(Fields<AnimationApplier>& fields) {
    fields.Data("_animation", &AnimationApplier::_animation).NotEmpty();
    fields.Data("_getLinkerFromParent", &AnimationApplier::_getLinkerFromParent);
    fields.Data("_linker", &AnimationApplier::_linker).Optional();
    fields.Data("_bool", &AnimationApplier::_bool);
    fields.Data("_int", &AnimationApplier::_int);
    fields.Data("_float", &AnimationApplier::_float);
    fields.Data("_trigger", &AnimationApplier::_trigger);
    fields.Data("_applyIntValue", &AnimationApplier::_applyIntValue);
    fields.Data("_applyBoolValue", &AnimationApplier::_applyBoolValue);
    fields.Data("_applyFloatValue", &AnimationApplier::_applyFloatValue);
}

// With `_getLinkerFromParent` set, `_linker` is not read. The overloads without a linker
// dereference the result, so there must be one by then.
Ref<AnimatorLinker> AnimationApplier::linker() const {
    if (!_animatorLinkerCashed) {
        _animatorLinkerCashed = _getLinkerFromParent ? GetComponentInParent<AnimatorLinker>(true) : _linker;
    }
    return _animatorLinkerCashed;
}

// `_trigger` starts out true, so content that turns on `_int` or `_bool` must also turn it off, or
// the trigger branch is taken. With all four off nothing is set.
void AnimationApplier::Apply(const AnimatorLinker& animatorLinker) const {
    if (_float) {
        ApplyFloat(_applyFloatValue, animatorLinker);
    } else if (_trigger) {
        ApplyAsTrigger(animatorLinker);
    } else if (_int) {
        ApplyInt(_applyIntValue, animatorLinker);
    } else if (_bool) {
        ApplyBool(_applyBoolValue, animatorLinker);
    }
}

void AnimationApplier::RevertBool(const AnimatorLinker& animatorLinker) const {
    if (_bool) {
        ApplyBool(!_applyBoolValue, animatorLinker);
    }
}

void AnimationApplier::ApplyFloat(float value, const AnimatorLinker& animatorLinker) const {
    ApplyFloat(value, *animatorLinker.animator());
}

void AnimationApplier::ApplyFloat(float value, Animator& animator) const {
    animator.SetFloat(_animation, value);
}

void AnimationApplier::ApplyInt(int value, const AnimatorLinker& animatorLinker) const {
    ApplyInt(value, *animatorLinker.animator());
}

void AnimationApplier::ApplyInt(int value, Animator& animator) const {
    animator.SetInteger(_animation, value);
}

void AnimationApplier::ApplyBool(bool value, const AnimatorLinker& animatorLinker) const {
    ApplyBool(value, *animatorLinker.animator());
}

void AnimationApplier::ApplyBool(bool value, Animator& animator) const {
    animator.SetBool(_animation, value);
}

void AnimationApplier::ApplyAsTrigger(const AnimatorLinker& animatorLinker) const {
    ApplyAsTrigger(*animatorLinker.animator());
}

void AnimationApplier::ApplyAsTrigger(Animator& animator) const {
    animator.SetTrigger(_animation);
}

void AnimationApplier::ResetRootMotion() {
    // Both tweens below carry this tag, so a second call ends the earlier glide before it starts
    // its own.
    KillTweens(this);
    Animator& animator = *linker()->animator();
    animator.setApplyRootMotion(false);
    TweenLocalPosition(this, animator.transform(), Vector3(0), kReturnTime).SetTag(this);
    TweenLocalRotation(this, animator.transform(), kNoRotation, kTurnBackTime).SetTag(this);
}

// The animator's root motion setting is left as it is, and the object stays wherever the glide had
// got to.
void AnimationApplier::SetRootMotion() {
    KillTweens(this);
}

}  // namespace minnow
