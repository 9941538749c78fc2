/*
 * Raises a capped extra scale with each bounce, passes the bounce on to the linked bouncers, and
 * eases the target back a little each frame. `_rect` chooses which of two references is the
 * target, and the field check demands the chosen one, so `target()` can dereference it directly.
 */
#include "services/effects/punches/Bouncer.h"

#include <utility>

#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace minnow {

void Bouncer::Describe(Fields<Bouncer>& fields) {
    fields.Data("_targetTransform", &Bouncer::_targetTransform).Optional();
    fields.Data("_rect", &Bouncer::_rect);
    fields.Data("_rectTransform", &Bouncer::_rectTransform).Optional();
    fields.Data("_iterationScale", &Bouncer::_iterationScale);
    fields.Data("_maxScale", &Bouncer::_maxScale).Above(0);
    fields.Data("_zoomOutSpeed", &Bouncer::_zoomOutSpeed).AtLeast(0);
    fields.Data("_linkedBouncer", &Bouncer::_linkedBouncer);
    fields.Data("_startScale", &Bouncer::_startScale);
    fields.Check(
        [](const Bouncer& bouncer) {
            return bouncer._rect ? bool(bouncer._rectTransform) : bool(bouncer._targetTransform);
        },
        "needs a _targetTransform or, with _rect, a _rectTransform");
}

void Bouncer::Bounce() {
    // Bouncers may be linked to each other.
    if (_bouncing) {
        // A ring of links leads back here while the first call is still running; returning ends
        // the round instead of recursing without end.
        return;
    }
    _additionalScale = std::clamp(_additionalScale + _iterationScale, 0.0f, _maxScale);
    target().setLocalScale(_startScale + _additionalScale);

    _bouncing = true;
    for (const Ref<Bouncer>& linked : _linkedBouncer) {
        if (linked) {
            linked->Bounce();
        }
    }
    _bouncing = false;
}

void Bouncer::OnFrame() {
    const Vector3 scale = target().localScale();
    if (scale.x > _startScale.x && scale.y > _startScale.y) {
        const float share = Time::deltaTime() * _zoomOutSpeed;
        // At a speed of 5 and a frame of 0.02 s the share is 0.1: a tenth of the remaining gap
        // closes, and the extra scale loses a tenth of one bounce's step.
        target().setLocalScale(Lerp(scale, _startScale, share));
        _additionalScale = std::clamp(_additionalScale - share * _iterationScale, 0.0f, _maxScale);
    }
}

Transform& Bouncer::target() const {
    return _rect ? _rectTransform->transform() : *_targetTransform;
}

}  // namespace minnow
