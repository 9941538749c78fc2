#pragma once

#include <vector>

#include "core/modules/IModuleUser.h"
#include "core/modules/ISceneInitializer.h"
#include "core/signals/TheSignal.h"
#include "engine/scene/Object.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

class CharacterView;

/// A place that the `TutorialFishSpawner` empties and refills, keeping new fishes clear of the player.
class SpawnPlace final : public Component,
                         public ISceneInitializer,
                         public ISceneSingleModuleUser<PlayerView> {
public:
    static void Describe(Fields<SpawnPlace>& fields);

    int amount() const { return _amount; }
    void setAmount(int amount) { _amount = std::min(amount, _maxAmount); }
    int maxAmount() const { return _maxAmount; }
    bool canIncreaseAmount() const { return _amount < _maxAmount; }

    // Levels are capped, and the lower bound gives way to keep the window wide enough.
    int spawnLevel() const { return _spawnLevel; }
    void setSpawnLevel(int level) { _spawnLevel = Capped(level); }
    int spawnLevelMin() const { return _spawnLevelMin; }
    void setSpawnLevelMin(int level);
    int spawnLevelMax() const { return _spawnLevelMax; }
    void setSpawnLevelMax(int level);
    bool IsBetweenLevels(int level) const { return _spawnLevelMin <= level && level <= _spawnLevelMax; }

    const std::vector<Ref<CharacterView>>& characters() const { return _characters; }

    InitializeOrder order() const override { return InitializeOrder::Awake; }
    void Initialize() override;

    /// A walkable point of its circle away from the player, or failing that its own position.
    Vector3 GetSpawnPlace() const;
    void Add(CharacterView& fish);
    void RemoveCharacter(CharacterView& fish);
    /// Puts the living back in their pools, and forgets the dead.
    void ReturnAllCharacters();

    TheSignal<SpawnPlace&> onCharacterDie;  // one of its fishes has been eaten

private:
    int Capped(int level) const { return _maxSpawnLevel > 0 ? std::min(level, _maxSpawnLevel) : level; }
    void WidenWindow();
    void OnEat(Ref<CharacterView> fish);

    Vector2Int _startSpawnLevels{1, 5};
    int _minSpawnDelta = 2;   // the least width of the window
    int _maxSpawnLevel = -1;  // 0 or less is no cap
    int _startAmount = 6;
    int _maxAmount = 10;  // also the size of a refill
    float _spawnRadius = 2;

    int _amount = 0;
    int _spawnLevel = -1;
    int _spawnLevelMin = -1;
    int _spawnLevelMax = -1;
    std::vector<Ref<CharacterView>> _characters;
};

}  // namespace minnow
