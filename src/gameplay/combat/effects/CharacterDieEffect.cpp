/*
 * Plays a death as one tween sequence on the character's source transform, and switches the object
 * off when it completes. The character is held first, so that its own movement does not compete
 * with the tweens.
 */
#include "gameplay/combat/effects/CharacterDieEffect.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {

void CharacterDieEffect::Describe(Fields<CharacterDieEffect>& fields) {
    fields.Data("_rotateDuration", &CharacterDieEffect::_rotateDuration).AtLeast(0);
    fields.Data("_rotationDelta", &CharacterDieEffect::_rotationDelta);
    fields.Data("_rotateEase", &CharacterDieEffect::_rotateEase);
    fields.Data("_moveDelta", &CharacterDieEffect::_moveDelta);
    fields.Data("_moveDuration", &CharacterDieEffect::_moveDuration).AtLeast(0);
    fields.Data("_moveEase", &CharacterDieEffect::_moveEase);
    fields.Data("_targetScale", &CharacterDieEffect::_targetScale);
    fields.Data("_scaleDuration", &CharacterDieEffect::_scaleDuration).AtLeast(0);
    fields.Data("_testCharacter", &CharacterDieEffect::_testCharacter).Optional();
}

void CharacterDieEffect::Cast(BaseCombatCharacter& character) {
    // The hold is not lifted here; a CharacterView drops it in ReturnItem, which clears its
    // movement blocker.
    character.HoldStill(this);
    Transform& target = character.source();
    // Join runs the drift alongside the roll, and the scaling waits for the longer of the two:
    // with 0.5 s of roll and 0.8 s of drift it starts at 0.8 s.
    StartSequence(this)
        .SetLink(target)
        .Append(TweenLocalRotationBy(this, target, _rotationDelta, _rotateDuration).SetEase(_rotateEase))
        .Join(TweenPosition(this, target, target.position() + _moveDelta, _moveDuration).SetEase(_moveEase))
        .Append(TweenScale(this, target, _targetScale, _scaleDuration))
        .OnComplete([body = Ref<Object>(target.object())] { body->SetActive(false); });
}

void CharacterDieEffect::TestCast() {
    Cast(*_testCharacter);
}

}  // namespace minnow
