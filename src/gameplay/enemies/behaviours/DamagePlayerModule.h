#pragma once

#include "core/modules/IModule.h"
#include "engine/scene/Component.h"
#include "gameplay/combat/Cooldown.h"

namespace minnow {

class AnimationApplier;
class CharacterView;

/// Makes a fish that the player's bite cannot harm snap at the player while they touch. It deals no damage.
class DamagePlayerModule final : public Component, public ILocalModule {
public:
    static void Describe(Fields<DamagePlayerModule>& fields);

    bool CanAttack() const { return !_cooldown || (!_cooldown->active() && _cooldown->completed()); }
    /// Empty before the first attack.
    Ref<Cooldown> attackCooldown() const { return _cooldown.get(); }

    TheSignal<> onAttack;
    TheSignal<> onAttackReady;

private:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void Attack();
    void Repeat();

    Ref<AnimationApplier> _attackAnimation;
    Ref<CharacterView> _character;
    float _attackCooldown = 15;  // seconds until a new contact counts
    float _attackDelay = 0;      // seconds from the contact to the first snap
    float _attackInteraval = 0;  // seconds between two snaps
    bool _entered = false;
    Tween _nextAttack;
    std::unique_ptr<Cooldown> _cooldown;
};

}  // namespace minnow
