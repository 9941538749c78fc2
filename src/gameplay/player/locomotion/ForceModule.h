#pragma once

#include "core/modules/IModulesUser.h"
#include "core/values/Blocker.h"
#include "engine/tween/Tween.h"

namespace minnow {

class ForceConfig;

/// Knocks the player back, one push at a time, and further the bigger it has grown.
class ForceModule final : public Component, public ILocalModule, public ILocalContainerUser {
public:
    /// Away from `forceSender`.
    void ApplyForce(const Transform& forceSender, const ForceConfig& config);
    void ApplyForce(const ForceConfig& config, Vector3 direction);
    /// Level and of length 1: away from the sender, or tail first when it is on top of the player.
    Vector3 GetForceDirectionBackward(const Transform& sender) const;

    Blocker forceBlocker;  // while held, pushes are ignored

private:
    Tween _currentForce;
};

}  // namespace minnow
