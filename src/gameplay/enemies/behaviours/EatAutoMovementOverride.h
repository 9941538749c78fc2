#pragma once

#include "core/values/ValueModifier.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// The base of what a fish does, in place of wandering, when the player bites anyone.
class EatAutoMovementOverride : public FishComponent {
public:
    static void Describe(Fields<EatAutoMovementOverride>& fields);

    /// Holds the wandering and changes the speed for a while.
    void ApplyModifiers();
    void RemoveModifiers();

protected:
    virtual void OnEat(const DamageInfo& bite) = 0;
    /// When the hold runs out.
    virtual void OnModifiersRemove() {}

private:
    void OnEnable() override;

    FloatModifier _speedModifier;
    float _duration = 0;  // seconds
};

}  // namespace minnow
