/*
 * Watches a character's health and switches a warning on and off as it crosses a share of the
 * maximum. Both subscriptions end in SetPlaying, which turns repeated reports into single OnStart
 * and OnStop calls for the subclass, while urgency tells it how low health is.
 */
#include "gameplay/player/effects/LowHpEffect.h"

#include "engine/base/Math.h"
#include "engine/content/Fields.h"
#include "gameplay/combat/HealthModule.h"

namespace minnow {

void LowHpEffect::Describe(Fields<LowHpEffect>& fields) {
    fields.Data("_lowHpValues", &LowHpEffect::_lowHpValues).Between(0, 1);
}

void LowHpEffect::OnEnable() {
    HealthModule& health = character().healthModule();
    // A swallow that was under way may still heal a dead fish.
    health.onHealthChange.WhileEnabled(
        this, [this](float amount) { SetPlaying(amount <= threshold() && !character().isDead()); });
    health.onDie.WhileEnabled(this, [this] { SetPlaying(false); });
}

float LowHpEffect::threshold() const {
    return character().healthModule().maxHealthAmount() * _lowHpValues;
}

float LowHpEffect::urgency() const {
    // With a maximum of 200 and a share of 0.25 the threshold is 50, so 20 health gives 1 - 20 /
    // 50 = 0.6. A threshold of 0 cannot be divided by and counts as full urgency.
    return threshold() > 0 ? 1 - Clamp01(character().healthModule().amount() / threshold()) : 1;
}

void LowHpEffect::SetPlaying(bool playing) {
    // The new state is stored before a hook runs. False after false calls nothing, so a death with
    // no warning playing does not reach OnStop.
    const bool wasPlaying = std::exchange(_isPlaying, playing);
    if (playing && wasPlaying) {
        OnStillLow();
    } else if (playing) {
        OnStart();
    } else if (wasPlaying) {
        OnStop();
    }
}

}  // namespace minnow
