/*
 * Holds one scale factor that punches raise and frames lower at a steady rate; both go through
 * `setScale`, which limits it and writes it to the targets.
 */
#include "services/effects/punches/Pulser.h"

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace minnow {

void Pulser::Describe(Fields<Pulser>& fields) {
    fields.Extends<MultiTargetPunch>();
    fields.Data("_zoomDelta", &Pulser::_zoomDelta);
    fields.Data("_zoomOutSpeed", &Pulser::_zoomOutSpeed).AtLeast(0);
    // A limit below 1 would cross the bounds of the clamp in `setScale`.
    fields.Data("_maxScale", &Pulser::_maxScale).Required().AtLeast(1);
    fields.Data("_customAxis", &Pulser::_customAxis);
    fields.Data("_scaleAxis", &Pulser::_scaleAxis);
}

void Pulser::setScale(float scale) {
    _currentScale = std::clamp(scale, 1.0f, _maxScale);
    const Vector3 axis = _customAxis ? _scaleAxis : Vector3(1);
    for (const Ref<Transform>& target : transforms()) {
        // The product alone would shrink an axis marked 0 to nothing; the first term makes up for
        // that.
        target->setLocalScale(NormalizeInvert(axis) + axis * _currentScale);
    }
}

void Pulser::OnFrame() {
    setScale(_currentScale - _zoomOutSpeed * Time::deltaTime());
}

}  // namespace minnow
