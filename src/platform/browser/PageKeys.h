#pragma once

#include <optional>
#include <string_view>

#include "engine/host/HostEvent.h"

namespace engine {

/// The game's key at a place on the keyboard, named as the page names it ("KeyW", "ArrowUp"), so that WASD
/// keeps its shape in every layout.
std::optional<Key> KeyAtCode(std::string_view code);

}  // namespace engine
