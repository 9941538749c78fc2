#include "gameplay/combat/ShieldModule.h"

#include "engine/content/Fields.h"

namespace minnow {

void ShieldModule::Describe(Fields<ShieldModule>& fields) {
    fields.Extends<HealthModule>();
    fields.Data("_emptyOnStart", &ShieldModule::_emptyOnStart);
}

void ShieldModule::OnEnable() {
    HealthModule::OnEnable();
    regenerationValue.onChange.WhileEnabled(this, &ShieldModule::StartRegeneration);
}

void ShieldModule::OnFirstFrame() {
    if (!_emptyOnStart) {
        setAmount(maxHealthAmount());
    }
    if (NeedsRegeneration()) {
        StartRegeneration();
    }
}

void ShieldModule::StartRegeneration() {
    if (!_regeneration.active()) {
        _regeneration = StartRoutine(this, Regenerate());
    }
}

Routine ShieldModule::Regenerate() {
    while (true) {
        // Up to its level: a shield that a hit has only chipped grows back what it lost, no more.
        if (NeedsRegeneration()) {
            Heal(regenerationValue.Value() - amount());
        }
        co_await WaitSeconds(regenerationDelay.Value());
    }
}

}  // namespace minnow
