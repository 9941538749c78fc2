/*
 * Finds the element's place once, on creation, then slides it there from the start position at
 * each enabling. Disabling puts it back at the start, ready for the next time.
 */
#include "services/effects/entrances/RectTransformMoveAnimation.h"

#include "engine/ui/UiTweens.h"

namespace minnow {

void RectTransformMoveAnimation::Describe(Fields<RectTransformMoveAnimation>& fields) {
    fields.Requires<RectTransform>();
    fields.Data("_startAnchoredPosition", &RectTransformMoveAnimation::_startAnchoredPosition);
    fields.Data("_endPositionAtStart", &RectTransformMoveAnimation::_endPositionAtStart);
    fields.Data("_endAnchoredPosition", &RectTransformMoveAnimation::_endAnchoredPosition);
    fields.Data("_durarion", &RectTransformMoveAnimation::_durarion).AtLeast(0);
    fields.Data("_ease", &RectTransformMoveAnimation::_ease);
}

void RectTransformMoveAnimation::OnCreate() {
    _rectTransform = GetComponent<RectTransform>();
    // The laid-out position has to be read here, before `OnEnable` overwrites it with the start
    // position.
    _destination = _endPositionAtStart ? _rectTransform->anchoredPosition() : _endAnchoredPosition;
}

void RectTransformMoveAnimation::OnEnable() {
    _rectTransform->setAnchoredPosition(_startAnchoredPosition);
    _tween = TweenAnchoredPosition(this, *_rectTransform, _destination, _durarion).SetEase(_ease);
}

void RectTransformMoveAnimation::OnDisable() {
    // The tween is stopped before the reset, so that it cannot move the element away from the
    // start again.
    _tween.Kill();
    _rectTransform->setAnchoredPosition(_startAnchoredPosition);
}

}  // namespace minnow
