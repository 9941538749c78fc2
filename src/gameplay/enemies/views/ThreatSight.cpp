/*
 * Gives a sight a callback that tells whether a living fish is near enough to the player to
 * matter. The callback captures this component, so it is set on enable and taken away on disable.
 */
#include "gameplay/enemies/views/ThreatSight.h"

#include <algorithm>

#include "core/maths/VectorExtensions.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void ThreatSight::Describe(Fields<ThreatSight>& fields) {
    fields.Data("_sight", &ThreatSight::_sight);
    fields.Data("_seconds", &ThreatSight::_seconds).AtLeast(0);
    fields.Data("_reach", &ThreatSight::_reach).AtLeast(0);
}

void ThreatSight::OnEnable() {
    _agent = characterView().movement().agent();
    _player = nullptr;
    _sight->setUrgency([this] { return IsThreat(); });
}

void ThreatSight::OnDisable() {
    if (_sight) {
        _sight->setUrgency(nullptr);
    }
}

bool ThreatSight::IsThreat() {
    // Found at the first question after each enable, then kept.
    if (!_player) {
        _player = player().body();
    }
    // At speed 3, with `_seconds` 2 and `_reach` 4, the farther is 6; a sight of radius 1 makes it
    // 7, so the squared distance is held against 49.
    const float reach = std::max(_agent->speed() * _seconds, _reach) + _sight->radius();
    return !character().isDead() && SqrDistance(_sight->transform(), *_player) <= reach * reach;
}

}  // namespace minnow
