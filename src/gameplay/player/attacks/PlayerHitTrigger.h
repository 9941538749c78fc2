#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class BaseCombatCharacter;
class CharacterDieEffect;
class PlayerView;

/// A trigger that lists who enters it, and hits them for half of the player's level damage.
/// What it kills counts as eaten.
class PlayerHitTrigger : public Component {
public:
    static void Describe(Fields<PlayerHitTrigger>& fields);

    /// One hit on everybody listed.
    void DealDamage();

protected:
    /// Gives whether the collider is a character's.
    bool List(const Collider& other);
    void Unlist(const Collider& other);
    void UnlistAll() { _targets.clear(); }

    float delay() const { return _delay; }

private:
    float _delay = 0.1f;  // seconds of game time before a hit
    Ref<PlayerView> _player;
    Ref<CharacterDieEffect> _dieEffect;

    std::vector<Ref<BaseCombatCharacter>> _targets;
};

}  // namespace minnow
