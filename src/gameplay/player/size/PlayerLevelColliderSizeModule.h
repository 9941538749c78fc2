/*
 * Tells the capsule sizing code which collider to work on.
 */
#pragma once

#include "core/modules/IModuleUser.h"
#include "gameplay/player/PlayerView.h"
#include "services/modules/ColliderSizeModule.h"

namespace minnow {

/// Sizes the capsule of the player's body.
class PlayerLevelColliderSizeModule final : public CapsuleColliderSizeModule,
                                            public ILocalModuleUser<PlayerView> {
public:
    // Looked up on every call rather than stored; the object behind upgradeManager() must carry a
    // CapsuleCollider, as the result is dereferenced untested.
    CapsuleCollider& targetCollider() const override {
        return *upgradeManager()->GetComponent<CapsuleCollider>();
    }
};

}  // namespace minnow
