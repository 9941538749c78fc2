/*
 * Sends damage, heals and the refill of a revive through `setAmount()`, which clamps the value,
 * decides whether it kills and dispatches in a fixed order: loss or gain, new health, death. Dying
 * spends a revive if one is left, and that goes back through `setAmount()` to fill the health.
 */
#include "gameplay/combat/HealthModule.h"

#include "core/maths/NumberExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace minnow {

void HealthModule::Describe(Fields<HealthModule>& fields) {
    fields.Data("_maxHealth", &HealthModule::maxHealthModifier);
}

void HealthModule::OnEnable() {
    // Reading the amount stores it, which fixes the starting health before the maximum changes
    // later.
    _currentHealth = amount();
    maxHealthModifier.onChange.WhileEnabled(this, [this] { onHealthChange.Dispatch(amount()); });
}

float HealthModule::amount() const {
    if (!_currentHealth) {
        _currentHealth = initialAmount();
    }
    return *_currentHealth;
}

void HealthModule::setAmount(float value) {
    const float old = amount();
    value = std::max(std::min(value, maxHealthAmount()), 0.0f);
    // A crumb of health is too small for any hit to count against, so it would never die. Only a fall
    // comes down to it: a heal that leaves a crumb, however small, kills nobody.
    if (value < old && IsEqual(value, 0)) {
        value = 0;
    }
    // Decided apart from the tolerance below: a fall from 0.005 to 0 is a tiny change, yet it must
    // kill. Health that was already 0 does not die again.
    const bool fatal = value == 0 && old > 0;
    if (IsEqual(value, old) && !fatal) {
        return;
    }

    if (old > value) {
        onDamage.Dispatch(old - value);
    } else {
        onHeal.Dispatch(value - old);
    }
    _currentHealth = value;
    onHealthChange.Dispatch(value);
    if (fatal) {
        Die();
    }
}

void HealthModule::Damage(float value) {
    setAmount(amount() - value);
    // The hook gets the damage asked for, not the health lost: at 10 health, a value of 30 signals
    // 10 but passes 30 here.
    OnDamage(value);
}

void HealthModule::Heal(float value) {
    setAmount(amount() + value);
    OnHeal(value);
}

void HealthModule::Die() {
    LogInfo("{} die {}", object().name(), _revivesAmount);
    if (_revivesAmount <= 0) {
        _isDead = true;
        OnDie();
        onDie.Dispatch();
        return;
    }
    --_revivesAmount;
    Revive();
    LogInfo("Revive {}", _revivesAmount);
}

void HealthModule::Revive() {
    // Cleared before the refill, so listeners to the new health find the character alive.
    _isDead = false;
    setAmount(maxHealthAmount());
    OnRevive();
    onRevive.Dispatch();
}

void HealthModule::ChangeStartHealth(float maxHealth) {
    const float oldMax = maxHealthAmount();
    // The share is taken before the maximum changes: 30 of 60 becomes 50 of 100. An old maximum of
    // 0 has no share to keep, so health becomes full.
    _currentHealth = oldMax > 0 ? amount() / oldMax * maxHealth : maxHealth;
    maxHealthModifier.SetStartValue(maxHealth);
}

}  // namespace minnow
