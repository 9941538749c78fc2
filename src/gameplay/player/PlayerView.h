#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/combat/CombatCharacter.h"
#include "services/pause/IPaused.h"

namespace engine {
class VirtualCamera;
}

namespace minnow {

class AnimatorLinker;
class PlayerLevelModule;
class PlayerLevelsConfig;
class ViewModelsContainer;
class WalkerMovement;

/// The player's fish, and the way to all its parts: `player.modules().GetModule<PlayerEatModule>()`.
class PlayerView final : public CombatCharacter,
                         public ILocalModule,
                         public ISceneModule,
                         public ILocalContainerUser,
                         public IPaused {
public:
    static void Describe(Fields<PlayerView>& fields);

    VirtualCamera& playerCamera() const { return *_playerCamera; }
    WalkerMovement& movement() const { return *_movement; }
    const PlayerLevelsConfig& levelsConfig() const { return *_levelsConfig; }
    AnimatorLinker& animatorLinker() const { return *_animatorLinker; }
    PlayerLevelModule& levelModule() const;
    ViewModelsContainer& modelsContainer() const;

    int level() const override;
    float scale() const;
    // Tags for tweens that scale or move the player.
    Tag scaleId() const;
    Tag positionId() const { return _movement; }

    void Pause() override;
    void Continue() override;

private:
    void OnCreate() override;

    Ref<VirtualCamera> _playerCamera;
    Ref<WalkerMovement> _movement;
    Ref<PlayerLevelsConfig> _levelsConfig;
    Ref<AnimatorLinker> _animatorLinker;
};

/// The player of the running scene. Throws when there is none.
PlayerView& ScenePlayer();

}  // namespace minnow
