#pragma once

#include "core/values/ModifiedValue.h"

namespace minnow {

/// A chance that upgrades can change: of a critical bite, of a dodge.
class RandomModule {
public:
    explicit RandomModule(float startChance = 0) : chance(startChance) {}
    virtual ~RandomModule() = default;

    /// Rolls from 1 to 99, so a chance under 1 never succeeds and one of 99 always does.
    bool Try() const;
    /// For the owner to call when the roll takes effect.
    void Trigger() { onTrigger.Dispatch(); }
    virtual void Dispose();

    ModifiedValue<float> chance;  // percent
    TheSignal<> onTrigger;
};

}  // namespace minnow
