/*
 * Turns on one picked applier and remembers it, so that `Revert` turns off that same one and frees
 * the way for the next pick.
 */
#include "services/animation/RandomBoolAnimationApplier.h"

#include "core/collections/IEnumerableExtensions.h"

namespace minnow {

void RandomBoolAnimationApplier::Describe(Fields<RandomBoolAnimationApplier>& fields) {
    fields.Data("_animations", &RandomBoolAnimationApplier::_animations).NotEmpty();
}

void RandomBoolAnimationApplier::Apply(Ref<AnimatorLinker> linker) {
    if (!_animationApplier) {
        _animationApplier = Pick();
        SetPicked(true, linker);
    }
}

// To undo an `Apply` that was given a linker, pass the same one, or the bool is cleared on the
// pick's own animator instead.
void RandomBoolAnimationApplier::Revert(Ref<AnimatorLinker> linker) {
    if (_animationApplier) {
        SetPicked(false, linker);
    }
    _animationApplier = nullptr;
}

// Of A, B and C, picking B leaves A and C for the next two picks; then the pool is refilled, so C
// may come twice running across rounds.
Ref<AnimationApplier> RandomBoolAnimationApplier::Pick() {
    if (_animationsPool.empty()) {
        _animationsPool = _animations;
    }
    const Ref<AnimationApplier> pick = RandomOf(_animationsPool);
    std::erase(_animationsPool, pick);
    return pick;
}

void RandomBoolAnimationApplier::SetPicked(bool value, Ref<AnimatorLinker> linker) const {
    _animationApplier->ApplyBool(value, linker ? *linker : *_animationApplier->linker());
}

}  // namespace minnow
