/*
 * Hands the size module the sphere collider that sits on the player's eat module.
 */
#include "gameplay/player/bite/PlayerEatSensor.h"

#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {

SphereCollider& PlayerEatSensor::targetCollider() const {
    return *modules().GetModule<PlayerEatModule>()->GetComponent<SphereCollider>();
}

}  // namespace minnow
