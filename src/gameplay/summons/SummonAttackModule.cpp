/*
 * Decides whether a companion may attack and whom, then leaves the dash to SummonDashAttack. The
 * blocker gates both Attack calls, and its release is passed on as onAttackReady, which the
 * triggers wait for. A request made while blocked is dropped, not queued.
 */
#include "gameplay/summons/SummonAttackModule.h"

#include "core/modules/SceneModulesContainer.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/FishNavigator.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/summons/Summon.h"
#include "gameplay/summons/SummonDashAttack.h"

namespace minnow {

void SummonAttackModule::Describe(Fields<SummonAttackModule>& fields) {
    fields.Data("_summon", &SummonAttackModule::_summon);
    fields.Data("_maxAttackRangeMultiplier", &SummonAttackModule::_maxAttackRangeMultiplier).AtLeast(0);
    fields.Data("_attack", &SummonAttackModule::_attack);
    fields.Bind(&SummonAttackModule::_player);
}

void SummonAttackModule::OnEnable() {
    attackBlocker.onUnblock.WhileEnabled(this, [this] { onAttackReady.Dispatch(); });
}

float SummonAttackModule::maxAttackRange() const {
    // Worked out on each call, so it follows changes of speed: a speed of 4 and a multiplier of
    // 1.5 reach 6 units.
    return _summon->movement().speed().Value() * _maxAttackRangeMultiplier;
}

void SummonAttackModule::Attack(BaseCombatCharacter& target) {
    if (!attackBlocker.isBlocked()) {
        // Listeners hear of the attack before the dash starts. No range is checked here; that is
        // up to the caller.
        onAttack.Dispatch();
        _attack->Attack(target);
    }
}

void SummonAttackModule::Attack() {
    if (attackBlocker.isBlocked()) {
        return;
    }
    const Vector3 player = _player->transform().position();
    const Ref<CharacterView> fish =
        SceneModulesContainer::GetModuleStatic<FishNavigator>()->FindClosestCharacter(
            player,
            [](const CharacterView& view) { return !view.isDead() && view.object().activeInHierarchy(); });
    if (fish && glm::distance(player, fish->transform().position()) <= maxAttackRange()) {
        Attack(*fish);
    }
}

}  // namespace minnow
