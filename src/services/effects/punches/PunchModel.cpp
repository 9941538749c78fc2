/*
 * Runs a punch tween on its own `_scale` instead of the transform, and marks itself completed
 * before it tells its listeners.
 */
#include "services/effects/punches/PunchModel.h"

#include "engine/tween/PunchTweens.h"

namespace minnow {

PunchModel::PunchModel(Transform& target, const PunchConfig& config) : _target(target) {
    const auto setScale = [this](Vector3 scale) { _scale = scale; };
    PunchVector3(this, _scale, config.punch, config.duration, config.vibrato, config.elasticity, setScale)
        .OnComplete([this] {
            _completed = true;
            onComplete.Dispatch(*this);
        });
}

}  // namespace minnow
