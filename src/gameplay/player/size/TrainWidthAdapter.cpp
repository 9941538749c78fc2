/*
 * Sets a trail's width multiplier from the size value. The base is a fixed 1, so there is no
 * starting width to record and updates don't build on each other.
 */
#include "gameplay/player/size/TrainWidthAdapter.h"

#include "engine/content/Fields.h"
#include "engine/graphics/TrailRenderer.h"

namespace minnow {

void TrainWidthAdapter::Describe(Fields<TrainWidthAdapter>& fields) {
    fields.Data("_trailRenderer", &TrainWidthAdapter::_trailRenderer);
}

void TrainWidthAdapter::UpdateSize() {
    _trailRenderer->setWidthMultiplier(size.Calculate(1));
}

}  // namespace minnow
