/*
 * Declares the call that adds the navigation types to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterNavigation(Registry& registry);

}  // namespace engine
