/*
 * Declares the call that makes the camera classes known to content.
 */
#pragma once

namespace engine {

class Registry;

void RegisterCamera(Registry& registry);

}  // namespace engine
