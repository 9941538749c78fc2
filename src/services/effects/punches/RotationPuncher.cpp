#include "services/effects/punches/RotationPuncher.h"

#include "engine/scene/Object.h"
#include "engine/tween/PunchTweens.h"

namespace minnow {

void RotationPuncher::Describe(Fields<RotationPuncher>& fields) {
    fields.Extends<LoopingPunch>();
    fields.Data("_punch", &RotationPuncher::_punch);
    fields.Data("_vibrato", &RotationPuncher::_vibrato).AtLeast(0);
    fields.Data("_elasticity", &RotationPuncher::_elasticity).Between(0, 1);
    fields.Data("_zoomTime", &RotationPuncher::_time).AtLeast(0);
}

void RotationPuncher::OnEnable() {
    if (_loopOnStart) {
        PunchLoop();
    }
}

Tween RotationPuncher::StartPunch(Transform& model) {
    // Cut short, a punch would leave the model askew, and the next would take that for its rest.
    return PunchRotation(this, model, _punch * _direction, _time, _vibrato, _elasticity)
        .OnKill([&model, rest = model.localRotation()] { model.setLocalRotation(rest); });
}

void RotationPuncher::StartLoop() {
    _direction = -_direction;
    Punch().OnComplete([this] { PunchLoop(); });
}

}  // namespace minnow
