/*
 * Sets a companion following the player and ties its eating, movement and attack modules together
 * for others to reach.
 */
#include "gameplay/summons/Summon.h"

#include "engine/base/Log.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/summons/SummonAttackModule.h"
#include "gameplay/summons/SummonEatModule.h"

namespace minnow {

void Summon::Describe(Fields<Summon>& fields) {
    fields.Extends<CombatCharacter>();
    fields.Data("_summonEatModule", &Summon::_summonEatModule);
    fields.Data("_fxModel", &Summon::_fxModel);
    fields.Data("_movementModule", &Summon::_movementModule);
    fields.Data("_attackModule", &Summon::_attackModule);
    // The player is bound rather than read from the data like the fields above.
    fields.Bind(&Summon::_player);
}

// Both the player and the movement module are dereferenced here, so they must be in place by the
// first frame.
void Summon::OnFirstFrame() {
    LogInfo("Follow Player {}", _player->object().name());
    _movementModule->FollowTarget(_player->transform());
}

}  // namespace minnow
