#pragma once

#include <optional>

#include "engine/host/HostEvent.h"

union SDL_Event;

namespace engine {

/// The finger that the mouse acts as.
inline constexpr int kMouseFinger = -1;

/// What an SDL event means to the game, if anything, in a window of that size in points and in pixels.
std::optional<HostEvent> Translate(const SDL_Event& event, Vector2 points, Vector2 pixels);

}  // namespace engine
