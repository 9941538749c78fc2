#pragma once

namespace engine {
class Registry;
}

namespace minnow {

/// Makes the classes of this layer known to content.
void RegisterArt(engine::Registry& registry);

}  // namespace minnow
