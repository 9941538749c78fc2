#pragma once

namespace engine {
class Registry;
}

namespace minnow {

/// Every class of every layer.
const engine::Registry& GameRegistry();

}  // namespace minnow
