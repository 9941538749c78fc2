#pragma once

#include <optional>

#include "core/values/Blocker.h"
#include "core/values/ModifiedValue.h"
#include "engine/scene/Component.h"

namespace minnow {

/// A character's health, from full down to death, with the revives that put death off.
class HealthModule : public Component {
public:
    static void Describe(Fields<HealthModule>& fields);

    /// Full until something changes it.
    float amount() const;
    /// Clamped to the maximum. A change of 0.01 or less is ignored, unless it is fatal.
    void setAmount(float value);
    float maxHealthAmount() const { return maxHealthModifier.Value(); }
    /// 0 when the maximum is.
    float ShareOfMaximum(float health) const {
        return maxHealthAmount() > 0 ? health / maxHealthAmount() : 0;
    }
    bool isDead() const { return _isDead; }
    int revivesAmount() const { return _revivesAmount; }
    void setRevivesAmount(int revives) { _revivesAmount = revives; }

    void Damage(float value);
    virtual void Heal(float value);
    /// Spends a revive if there is one.
    void Die();
    void Revive();
    /// Sets a new base maximum and keeps the share of health. Announces nothing.
    void ChangeStartHealth(float maxHealth);

    ModifiedValue<float> maxHealthModifier;  // `_maxHealth` in content
    Blocker dieBlocker;
    TheSignal<float> onDamage;        // the health lost; `amount()` is still the old one
    TheSignal<float> onHeal;          // the health gained; likewise
    TheSignal<float> onHealthChange;  // the new health; also when the maximum's modifiers change
    TheSignal<> onDie;
    TheSignal<> onRevive;

protected:
    void OnEnable() override;

    /// What `amount()` is before anything has changed it.
    virtual float initialAmount() const { return maxHealthAmount(); }
    virtual void OnDamage(float /*amount*/) {}
    virtual void OnHeal(float /*amount*/) {}
    virtual void OnDie() {}
    virtual void OnRevive() {}

private:
    mutable std::optional<float> _currentHealth;
    bool _isDead = false;
    int _revivesAmount = 0;
};

}  // namespace minnow
