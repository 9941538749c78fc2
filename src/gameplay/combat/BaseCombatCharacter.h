#pragma once

#include "core/signals/TheSignal.h"
#include "engine/scene/Component.h"
#include "gameplay/combat/CombatTeam.h"

namespace minnow {

class DamageModule;
class HealthModule;

/// Whatever can be hit: a character itself, or a stand-in for one on another object.
class BaseCombatCharacter : public Component {
public:
    virtual CombatTeam team() const = 0;
    virtual DamageModule& damageModule() const = 0;
    virtual HealthModule& healthModule() const = 0;
    /// The part that others aim at and attach to.
    virtual Transform& body() const = 0;
    virtual Object& model() const = 0;
    /// The character's root.
    virtual Transform& source() const = 0;
    virtual int level() const { return 1; }
    /// A boss is swallowed whole, with no pull into the mouth.
    virtual bool isBoss() const { return false; }
    bool isDead() const;
    /// Holds whatever moves the character, until `sender` lets go. A character that cannot move ignores it.
    virtual void HoldStill(Sender /*sender*/) {}

    /// Tells the attacker that has taken aim at this character.
    virtual TheSignal<Ref<BaseCombatCharacter>>& onSetAsTarget() = 0;
    virtual TheSignal<>& onUnSetAsTarget() = 0;
    void SetAsTarget(Ref<BaseCombatCharacter> attacker) { onSetAsTarget().Dispatch(attacker); }
    void UnSetAsTarget() { onUnSetAsTarget().Dispatch(); }

    /// Lowers health past every blocker, shield and modifier.
    void DealPureDamage(float amount);
};

}  // namespace minnow
