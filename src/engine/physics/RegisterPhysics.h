/*
 * Declares the call that adds the physics types to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace engine
