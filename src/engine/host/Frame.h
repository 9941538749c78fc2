#pragma once

#include <optional>

#include "engine/graphics/WorldView.h"
#include "engine/host/UiDrawList.h"

namespace engine {

class Object;

/// Which object drew each thing of a frame, listed as the frame lists the things. It is for tools that judge
/// the picture; the objects last until the end of the frame that drew them.
struct Drawers {
    std::vector<const Object*> meshes;  // of `WorldView::meshes`
    std::vector<const Object*> decals;
    std::vector<const Object*> overlays;
    std::vector<const Object*> quads;  // of `UiDrawList::quads`
};

/// Everything on the screen at one instant, as plain values: the world, then the interface over it.
struct Frame {
    Vector2Int size;                 // the screen, in pixels
    float renderScale = 1;           // share of that size at which the world is drawn
    std::optional<WorldView> world;  // none without a camera
    UiDrawList ui;
    std::optional<Drawers> drawers;  // only while `Graphics::setNamingDrawers` asks for them
};

}  // namespace engine
