/*
 * Flips the sign of a stored rotation at each punch and turns the targets to it together, in one
 * sequence that replaces the last.
 */
#include "services/effects/punches/RotatePuncher.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void RotatePuncher::Describe(Fields<RotatePuncher>& fields) {
    fields.Extends<MultiTargetPunch>();
    fields.Data("_rotateDelta", &RotatePuncher::_rotateDelta);
    fields.Data("_rotateAxis", &RotatePuncher::_rotateAxis);
    fields.Data("_rotateDuration", &RotatePuncher::_rotateDuration).AtLeast(0);
}

void RotatePuncher::Punch() {
    const float reach = std::abs(_rotateDelta);
    // The rotation starts at 0, so the first punch goes to the negative side: a delta of 15 gives
    // -15, 15, -15.
    setRotation(_currentRotation < 0 ? reach : -reach);
}

void RotatePuncher::setRotation(float rotation) {
    const float reach = std::abs(_rotateDelta);
    _currentRotation = std::clamp(rotation, -reach, reach);

    // Otherwise an unfinished turn would go on pulling the same targets towards the old angle.
    _currentSequence.Kill();
    _currentSequence = StartSequence(this);
    for (const Ref<Transform>& target : transforms()) {
        _currentSequence.Join(
            TweenLocalRotation(this, *target, Euler(_rotateAxis * _currentRotation), _rotateDuration));
    }
}

}  // namespace minnow
