#pragma once

#include "engine/routine/Routine.h"
#include "gameplay/combat/HealthModule.h"

namespace minnow {

/// A second pool of health, counted in hits: each point absorbs one, whatever its size.
class ShieldModule final : public HealthModule {
public:
    static void Describe(Fields<ShieldModule>& fields);

    ModifiedValue<float> regenerationValue{0};   // points; it regrows to them while it has fewer
    ModifiedValue<float> regenerationDelay{15};  // seconds of game time

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    float initialAmount() const override { return _emptyOnStart ? 0 : maxHealthAmount(); }
    void OnDie() override { maxHealthModifier.ClearModifiers(); }

    bool NeedsRegeneration() const { return amount() < regenerationValue.Value(); }
    void StartRegeneration();
    Routine Regenerate();

    bool _emptyOnStart = false;
    RoutineHandle _regeneration;
};

}  // namespace minnow
