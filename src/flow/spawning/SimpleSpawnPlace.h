#pragma once

#include <vector>

#include "core/modules/ISceneInitializer.h"
#include "core/signals/TheSignal.h"
#include "engine/scene/Object.h"

namespace minnow {

class CharacterView;
class PlayerView;

/// The home of a shoal: fishes of one level, and a budget of others to replace those that are eaten.
class SimpleSpawnPlace final : public Component, public ISceneInitializer {
public:
    static void Describe(Fields<SimpleSpawnPlace>& fields);

    int spawnLevel() const { return _level; }
    /// Those still in play.
    const std::vector<Ref<CharacterView>>& characters() const { return _characters; }
    /// How many it starts with.
    int targetSpawnAmount() const { return _targetSpawnAmount; }
    void setTargetSpawnAmount(int amount) { _targetSpawnAmount = amount; }
    PlayerView& playerView() const;

    InitializeOrder order() const override { return InitializeOrder::Awake; }
    /// Draws the two amounts.
    void Initialize() override;

    /// A walkable point in or near its circle.
    Vector3 GetSpawnPlace() const;
    void Add(CharacterView& fish);
    bool NeedToRespawn() const { return _respawnedAmount < _targetRespawnAmount; }
    /// Adds the fish at the cost of one respawn.
    void Respawn(CharacterView& fish);

    TheSignal<SimpleSpawnPlace&> onCharacterDie;  // one of its fishes has been eaten

private:
    void OnEat(Ref<CharacterView> fish);

    int _level = 0;
    Vector2Int _startAmount{0};    // a range, both ends included
    Vector2Int _respawnAmount{0};  // likewise
    float _spawnRadius = 0;

    std::vector<Ref<CharacterView>> _characters;
    int _targetSpawnAmount = 0;
    int _targetRespawnAmount = 0;
    int _respawnedAmount = 0;
};

}  // namespace minnow
