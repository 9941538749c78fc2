#pragma once

#include <optional>

#include "engine/graphics/WorldView.h"
#include "engine/host/UiDrawList.h"

namespace engine {

/// Everything on the screen at one instant, as plain values: the world, then the interface over it.
struct Frame {
    Vector2Int size;                 // the screen, in pixels
    float renderScale = 1;           // share of that size at which the world is drawn
    std::optional<WorldView> world;  // none without a camera
    UiDrawList ui;
};

}  // namespace engine
