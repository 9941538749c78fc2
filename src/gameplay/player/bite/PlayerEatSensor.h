#pragma once

#include "core/modules/IModulesUser.h"
#include "services/modules/ColliderSizeModule.h"

namespace minnow {

/// Sizes the sphere within which the player bites.
class PlayerEatSensor final : public SphereColliderSizeModule,
                              public ILocalModule,
                              public ILocalContainerUser {
public:
    SphereCollider& targetCollider() const override;
};

}  // namespace minnow
