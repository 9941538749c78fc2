#pragma once

#include "core/values/Blocker.h"
#include "engine/scene/Component.h"
#include "services/pause/IPaused.h"

namespace minnow {

class BaseCombatCharacter;
class PlayerView;
class Summon;
class SummonDashAttack;

/// Sends a companion on a dash when asked to, unless it is dashing or the game is paused.
class SummonAttackModule final : public Component, public IPaused {
public:
    static void Describe(Fields<SummonAttackModule>& fields);

    /// From the player.
    float maxAttackRange() const;

    void Attack(BaseCombatCharacter& target);
    /// At the living fish nearest to the player, if that is within range.
    void Attack();

    void Pause() override { attackBlocker.Add(this); }
    void Continue() override { attackBlocker.Remove(this); }

    Blocker attackBlocker;
    TheSignal<> onAttack;
    TheSignal<> onAttackReady;  // the blocker has been released

private:
    void OnEnable() override;

    Ref<Summon> _summon;
    float _maxAttackRangeMultiplier = 0;  // of the companion's speed
    Ref<SummonDashAttack> _attack;
    Ref<PlayerView> _player;
};

}  // namespace minnow
