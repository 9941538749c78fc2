#pragma once

namespace engine {

class Registry;

/// Makes the classes of this layer known to content.
void RegisterEngine(Registry& registry);

}  // namespace engine
