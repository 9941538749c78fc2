#include "gameplay/enemies/views/ThreatSight.h"

#include "core/maths/VectorExtensions.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void ThreatSight::Describe(Fields<ThreatSight>& fields) {
    fields.Data("_sight", &ThreatSight::_sight);
    fields.Data("_seconds", &ThreatSight::_seconds).AtLeast(0);
}

void ThreatSight::OnDisable() {
    if (_sight) {
        _sight->setUrgent(false);
    }
}

void ThreatSight::OnLateFrame() {
    const float reach = characterView().movement().agent().speed() * _seconds + _sight->radius();
    _sight->setUrgent(!character().isDead() &&
                      SqrDistance(_sight->transform(), player().body()) <= reach * reach);
}

}  // namespace minnow
