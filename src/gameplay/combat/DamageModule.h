#pragma once

#include "core/values/Blocker.h"
#include "gameplay/combat/CombatCharacterComponent.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/combat/EvasionModule.h"
#include "services/pause/IPaused.h"

namespace minnow {

class ShieldModule;

/// The one way in for every hit on a character: past the blocker, the shield and evasion, to its health.
class DamageModule : public CombatCharacterComponent, public IPaused {
public:
    static void Describe(Fields<DamageModule>& fields);

    /// Whether the hit counted: it was applied, absorbed or evaded.
    bool TryDamage(Ref<BaseCombatCharacter> dealer, float damage);
    void ApplyDamage(Ref<BaseCombatCharacter> dealer, float amount);
    bool CanApplyDamage(float /*damage*/) const { return !character().isDead(); }
    float UpdateDamageWithModifiers(float amount) const { return damageModifier.Calculate(amount); }
    /// Only a question: hits themselves know no teams.
    bool CanDealDamage(CombatTeam team) const;
    /// Empty for a character without one.
    Ref<ShieldModule> shield() const { return _haveShieldModule ? _shieldModule : nullptr; }

    void Pause() override;
    /// The character stays unhittable for a moment longer, while the player finds the stick again.
    void Continue() override;

    ModifiedValue<float> damageModifier;
    Blocker damageBlocker;
    EvasionModule evasionModule;
    TheSignal<DamageInfo> onTryToApplyDamage;  // every attempt
    TheSignal<DamageInfo> onApplyDamage;       // only what reached health; after `onDie` if it killed

protected:
    /// What a hit costs in health.
    virtual float GetDamage(Ref<BaseCombatCharacter> /*dealer*/, float amount) { return amount; }

private:
    std::vector<CombatTeam> _applyDamageFrom;
    bool _haveShieldModule = false;
    Ref<ShieldModule> _shieldModule;
};

}  // namespace minnow
