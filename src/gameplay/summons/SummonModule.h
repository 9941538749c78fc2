#pragma once

#include "core/modules/IModule.h"
#include "engine/scene/Object.h"

namespace minnow {

class PlayerView;
class Summon;

/// The companions that wait in the scene, to be called one after another.
class SummonModule final : public Component, public ISceneModule {
public:
    static void Describe(Fields<SummonModule>& fields);

    /// The next one appears near the player, while any is left.
    void AddNewSummon();

private:
    void OnCreate() override;
    void OnEnable() override;
    /// A jump may cross what no companion can swim through, so those that have come land beside the player.
    void OnPlayerLand();
    void PlaceNearPlayer(Summon& summon) const;

    float _spawnRadius = 5;
    std::vector<Ref<Summon>> _summons;
    Ref<PlayerView> _player;

    std::size_t _currentSummonsCount = 0;
};

}  // namespace minnow
