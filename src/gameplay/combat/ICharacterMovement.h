#pragma once

#include "core/values/Blocker.h"
#include "core/values/ModifiedValue.h"

namespace minnow {

/// What attacks, pauses and upgrades may do to the way any character moves.
class ICharacterMovement {
public:
    /// Units a second.
    virtual ModifiedValue<float>& speed() = 0;
    /// While it is held, the character stands still.
    virtual Blocker& blocker() = 0;

protected:
    ~ICharacterMovement() = default;
};

}  // namespace minnow
