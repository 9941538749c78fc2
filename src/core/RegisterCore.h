#pragma once

namespace engine {
class Registry;
}

namespace minnow {

/// Makes the classes of this layer known to content.
void RegisterCore(engine::Registry& registry);

}  // namespace minnow
