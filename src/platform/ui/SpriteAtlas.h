#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/host/UiDrawList.h"
#include "platform/ui/Atlas.h"

namespace engine {

/// Rasterises each drawing at about the sizes at which it is shown, premultiplied.
class SpriteAtlas {
public:
    /// The cell has no texture when the drawing is broken, which is logged once.
    Atlas::Cell Find(const Artwork& artwork, Vector2 pixels);

private:
    Atlas _atlas{Atlas::Format::Rgba};
    std::unordered_map<std::string, std::map<int, Atlas::Cell>> _cells;  // by name and longer side
};

}  // namespace engine
