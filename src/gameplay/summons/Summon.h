#pragma once

#include "gameplay/combat/CombatCharacter.h"

namespace minnow {

class AgentMovementModule;
class PlayerView;
class SummonAttackModule;
class SummonEatModule;

/// A companion: it follows the player, and dashes at fishes on the player's behalf.
class Summon final : public CombatCharacter {
public:
    static void Describe(Fields<Summon>& fields);

    SummonEatModule& eatModule() const { return *_summonEatModule; }
    AgentMovementModule& movement() const { return *_movementModule; }
    SummonAttackModule& attackModule() const { return *_attackModule; }
    /// Takes the punches.
    Transform& fxModel() const { return *_fxModel; }

private:
    void OnFirstFrame() override;

    Ref<SummonEatModule> _summonEatModule;
    Ref<Transform> _fxModel;
    Ref<AgentMovementModule> _movementModule;
    Ref<SummonAttackModule> _attackModule;
    Ref<PlayerView> _player;
};

}  // namespace minnow
