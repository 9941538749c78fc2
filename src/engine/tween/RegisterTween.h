/*
 * Declares the one call that adds tweening to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterTween(Registry& registry);

}  // namespace engine
