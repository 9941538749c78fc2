/*
 * Supplies the slide for `TweenAnimation`, with the object's own transform as the subject.
 */
#pragma once

#include "services/effects/entrances/TweenAnimation.h"

namespace minnow {

/// Slides an object in from a fixed local position.
class LocalMoveAnimation final : public TweenAnimation<Transform> {
public:
    static void Describe(Fields<LocalMoveAnimation>& fields);

    using TweenAnimation::Animate;
    Tween Animate(Transform& source) override;
    // `Animate` does not place `source` itself, so this has to run first for the slide to begin at
    // the start.
    void Prepare(Transform& source) override { source.setLocalPosition(_startPosition); }

private:
    Transform& subject() const override { return transform(); }

    Vector3 _startPosition;
    // Added to `_startPosition` to give the goal, so it is a distance and not a place.
    Vector3 _positionDelta;
    float _moveTime = 0;  // seconds
    float _delay = 0;
    Ease _ease = kDefaultEase;
};

}  // namespace minnow
