#pragma once

#include "core/values/Blocker.h"
#include "core/values/ModifiedValue.h"
#include "engine/scene/Component.h"
#include "gameplay/combat/DamageInfo.h"

namespace minnow {

class EatAnimation;

/// Bites, and swallows what dies of it. The player and its summons each have a kind of their own.
class EatModule : public Component {
public:
    using Characters = std::vector<Ref<BaseCombatCharacter>>;

    static void Describe(Fields<EatModule>& fields);

    /// One attack; gives those that its first pass killed. The extra bites take the list as it then stands.
    Characters Eat(const std::shared_ptr<const Characters>& characters);
    /// One bite; gives whether it killed.
    bool Eat(BaseCombatCharacter& target);
    void Kill(BaseCombatCharacter& target);
    void OnEatAnimationComplete(BaseCombatCharacter& target);
    void EatComplete(BaseCombatCharacter& target);
    /// Announces a kill as a meal: the one way to `onEat` for a swallow, a companion and an attack zone
    /// alike. Gives false, and announces nothing, once the eater has died: a corpse is healed and paid for
    /// nothing.
    bool Feed(BaseCombatCharacter& target);

    bool CanDamage(const BaseCombatCharacter& target) const;
    virtual bool CanStartEat() const { return !blocker.isBlocked(); }
    ModifiedValue<int>& maxTargets() { return _maxTargets; }

    ModifiedValue<float> damageModifier;
    ModifiedValue<int> bitesCount{1};  // passes in one attack
    Blocker blocker;                   // held while a bite or swallow plays; it stops no bite
    TheSignal<DamageInfo> onDamage;
    TheSignal<Ref<BaseCombatCharacter>> onEat;  // by `Feed` only
    TheSignal<> onTryAttack;

protected:
    /// Who is named as the dealer.
    virtual BaseCombatCharacter& damageCharacter() const = 0;
    virtual bool CanDealDamage(const BaseCombatCharacter& target) const = 0;
    virtual DamageInfo CalculateDamage(BaseCombatCharacter& target) = 0;
    virtual void OnFailAttack(BaseCombatCharacter& /*target*/) {}
    virtual void OnAttackStart(BaseCombatCharacter& /*target*/) {}
    virtual void OnAttackComplete(BaseCombatCharacter& /*target*/) {}
    virtual void OnKill(BaseCombatCharacter& /*target*/) {}

    /// Logs a step of the blocker when content sets `debug`.
    void Trace(const BaseCombatCharacter& target, std::string_view step) const;

private:
    Characters EatOnce(Characters characters);

    ModifiedValue<int> _maxTargets;  // in one pass
    Ref<EatAnimation> _eatAnimation;
    bool _debug = false;
};

}  // namespace minnow
