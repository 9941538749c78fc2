#pragma once

#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"
#include "gameplay/enemies/triggers/ITimeProgressChanger.h"

namespace minnow {

/// Stands for one frame whenever the player is near and its cooldown has run down.
class PlayerToDistanceTrigger final : public CharacterAttackTrigger, public ITimeProgressChanger {
public:
    static void Describe(Fields<PlayerToDistanceTrigger>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    float cooldownTime() const;
    void SetCurrentCooldown(float seconds);

    float _distanceToTrigger = 0;
    float _cooldown = 0;         // seconds
    float _currentCooldown = 0;  // seconds left
    bool _pulsed = false;
    // Looked up once: every fish asks in every frame.
    Ref<PlayerView> _player;
    Ref<const EntitiesWorldBuffs> _buffs;
};

}  // namespace minnow
