#pragma once

namespace engine {
class Registry;
}

namespace minnow {

/// Makes the classes of this layer known to content.
void RegisterServices(engine::Registry& registry);

}  // namespace minnow
