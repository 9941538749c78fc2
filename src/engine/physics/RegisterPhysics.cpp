/*
 * Adds the engine's physics types to a registry in one call.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Walls.h"
#include "engine/physics/kit/Mover.h"

namespace engine {

void RegisterPhysics(Registry& registry) {
    // Collider itself is left out, being abstract; its concrete kinds are listed instead.
    registry.Add<PhysicsSettings, SphereCollider, CapsuleCollider, BoxCollider, Walls, Rigidbody,
                 CharacterController, Mover>();
}

}  // namespace engine
