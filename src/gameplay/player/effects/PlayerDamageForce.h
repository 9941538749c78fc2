#pragma once

#include "core/modules/IModulesUser.h"

namespace minnow {

class ForceConfig;

/// Names a knock-back for hits on the player, but applies none: each attack pushes with its own.
class PlayerDamageForce final : public Component, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerDamageForce>& fields);

private:
    Ref<ForceConfig> _force;
};

}  // namespace minnow
