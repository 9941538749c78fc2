/*
 * Carries a target to its destination along an arc. The constructor starts a tween from 0 to 1
 * whose callbacks share one `Flight` with the handle and its copies: `Show` places the target at
 * each step, and `Land` finishes the move. The setters write to that same `Flight`, so a change
 * reaches a toss already under way.
 */
#include "services/effects/MoveTween.h"

#include "engine/scene/Object.h"
#include "engine/tween/ValueTweens.h"
#include "services/effects/MoveFx.h"

namespace minnow {

struct MoveTween::Flight {
    void Show(float time) const;
    void Land() const;

    Ref<Transform> target;
    Ref<Transform> destinationPoint;
    Ref<MoveFx> moveFx;
    Vector3 startPosition;
    Quaternion startRotation;
    Vector3 destinationDelta;
    float yProgress = 0;
    bool changeParent = false;
    bool localMove = false;
    bool enableOffsets = true;
    std::function<void()> onComplete;
};

void MoveTween::Flight::Show(float time) const {
    // If either object is gone the step does nothing, though `Land` still runs the callback.
    if (!target || !destinationPoint) {
        return;
    }
    const MoveFx& fx = *moveFx;
    const float share = Clamp01(fx._slideCurve.Evaluate(time));
    // Worked out anew at each step, so the target follows a destination that moves or turns.
    const Vector3 end = destinationPoint->position() + destinationPoint->rotation() * destinationDelta;
    Vector3 position = ValueAt(startPosition, end, share);
    if (enableOffsets) {
        // With a `_yOffset` of 2, a decrease of 0.5 and `_yCurve` at 1, the target is raised by 1.
        // `_yCurve` scales the x offset too, so both vanish where it is 0.
        const float height = fx._yDecreaseCurve.Evaluate(yProgress) * fx._yOffset;
        position += Vector3(fx._xOffset, height, 0) * fx._yCurve.Evaluate(time);
    }
    if (!std::isfinite(position.y)) {
        position.y = 0;
    }
    target->setPosition(position);
    if (fx._rotate) {
        target->setRotation(Slerp(startRotation, destinationPoint->rotation(), share));
    }
}

void MoveTween::Flight::Land() const {
    if (changeParent && target && destinationPoint) {
        // The parent is set first, because the local position is measured from it.
        target->SetParent(destinationPoint);
        target->setLocalPosition(destinationDelta);
        if (localMove && moveFx->_rotate) {
            target->setLocalRotation(kNoRotation);
        }
    }
    // Runs a copy, so the callback may replace `onComplete` through a handle without destroying
    // itself.
    if (const auto callback = onComplete) {
        callback();
    }
}

MoveTween::MoveTween(Transform& target, Transform& destinationPoint, MoveFx& moveFx)
    : _flight(std::make_shared<Flight>(
          Flight{target, destinationPoint, moveFx, target.position(), target.rotation()})) {
    // Time runs evenly here, since the curves of `MoveFx` do the easing.
    TweenFloat(moveFx, 0, 1, moveFx._duration, [flight = _flight](float time) { flight->Show(time); })
        .SetEase(Ease::Linear)
        .SetTag(target)
        .OnComplete([flight = _flight] { flight->Land(); });
}

MoveTween MoveTween::SetDestinationDelta(Vector3 destinationDelta) const {
    _flight->destinationDelta = destinationDelta;
    return *this;
}

MoveTween MoveTween::SetChangeParent(bool changeParent) const {
    _flight->changeParent = changeParent;
    return *this;
}

MoveTween MoveTween::SetProgress(float progress) const {
    _flight->yProgress = progress;
    return *this;
}

MoveTween MoveTween::SetLocalMove(bool localMove) const {
    _flight->localMove = localMove;
    return *this;
}

MoveTween MoveTween::OnComplete(std::function<void()> onComplete) const {
    _flight->onComplete = std::move(onComplete);
    return *this;
}

MoveTween MoveTween::DisableOffsets() const {
    _flight->enableOffsets = false;
    return *this;
}

}  // namespace minnow
