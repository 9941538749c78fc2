#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/base/Tag.h"

namespace minnow {

/// The effect of one upgrade, talent star or pick-up.
class IUpgradeExecutor {
public:
    virtual ~IUpgradeExecutor() = default;

    /// Applies it once more. Its modifiers are filed under `sender`.
    virtual void Execute(Sender sender) = 0;
    /// What `multiplier` executions come to, as it reads after a description: " +20% ".
    virtual std::string GetBuffString(int multiplier) const = 0;
};

}  // namespace minnow
