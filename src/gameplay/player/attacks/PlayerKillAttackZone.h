#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/player/attacks/PlayerAttack.h"
#include "gameplay/player/attacks/PlayerHitTrigger.h"

namespace minnow {

/// Answers each newcomer with a hit on all who have entered so far, so it is deadliest in a crowd.
class PlayerEnterDamageZone final : public PlayerHitTrigger {
public:
    // These switch its collider.
    void Activate();
    void Deactivate();

private:
    void OnDisable() override { UnlistAll(); }
    void OnContactEnter(Collider& other) override;
};

/// The kill zone: once it is gained, a landed bite opens a damage zone for a moment.
class PlayerKillAttackZone final : public PlayerAttack {
public:
    static void Describe(Fields<PlayerKillAttackZone>& fields);

private:
    void OnCreate() override;
    void OnAttackEnable() override;
    void OnBite();

    float _damageDuration = 1;  // seconds for which it is open
    float _returnDelay = 1;     // seconds more until it can open again
    Ref<PlayerEnterDamageZone> _zone;
    Ref<PlayerView> _player;

    Tween _cooldownTween;
};

}  // namespace minnow
