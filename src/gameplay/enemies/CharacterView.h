#pragma once

#include "core/modules/IModulesUser.h"
#include "core/modules/ISceneInitializer.h"
#include "core/pools/IPool.h"
#include "gameplay/combat/CombatCharacter.h"
#include "gameplay/enemies/IDieSignalSender.h"
#include "services/pause/IPaused.h"

namespace minnow {

class AgentMovementModule;
class CharacterAutoMovement;
class CharacterConfig;
class CharacterOutline;

/// An enemy fish. Its own `onDie` comes only from `Eat`; dying of a hit is its health module's signal.
class CharacterView final : public CombatCharacter,
                            public IPoolItem<CharacterView>,
                            public IDieSignalSender,
                            public IPaused,
                            public ISceneModulesUser,
                            public ISceneInitializer,
                            public ILocalModule {
public:
    static void Describe(Fields<CharacterView>& fields);

    int level() const override { return _level; }
    /// For a template: a fish takes its size and its badge from the level that it first wakes with.
    void setLevel(int level) { _level = level; }
    const CharacterConfig& config() const { return *_config; }
    AgentMovementModule& movement() const { return *_movementModule; }
    CharacterAutoMovement& autoMovement() const { return *_autoMovement; }
    Ref<CharacterOutline> outline() const { return _outline; }
    /// The centre of its wandering.
    Vector3 spawnPoint() const { return _spawnPoint; }
    void setSpawnPoint(Vector3 point) { _spawnPoint = point; }
    bool isBoss() const override;
    void HoldStill(Sender sender) override;
    bool isAlive() const { return _isAlive; }
    void setIsAlive(bool isAlive) { _isAlive = isAlive; }

    /// Announces that the fish is gone, which frees its place for another.
    void Eat();

    InitializeOrder order() const override { return InitializeOrder::Awake; }
    void Initialize() override;
    void Pause() override;
    void Continue() override;
    void ReturnItem() override;

    TheSignal<Ref<CharacterView>> onEat;

private:
    void OnEnable() override;

    int _level = 0;
    Ref<CharacterOutline> _outline;
    Ref<CharacterConfig> _config;
    Ref<AgentMovementModule> _movementModule;
    Ref<CharacterAutoMovement> _autoMovement;

    Vector3 _spawnPoint;
    bool _isAlive = true;
};

}  // namespace minnow
