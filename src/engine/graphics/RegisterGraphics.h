/*
 * Declares the one call that adds the graphics types to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterGraphics(Registry& registry);

}  // namespace engine
