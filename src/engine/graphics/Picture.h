#pragma once

#include <memory>

#include "engine/graphics/WorldView.h"

namespace engine {

/// A view of models that the interface shows like a sprite: a portrait, a level's picture.
///
/// The renderer draws it to a texture when it is first shown and again after each change of `revision`, and
/// keeps that texture for as long as the picture lives. A clear background stays see-through.
struct Picture {
    Vector2Int size{256, 256};  // pixels; the view's lens needs the same aspect
    WorldView view;
    int revision = 0;
};

using SharedPicture = std::shared_ptr<const Picture>;

}  // namespace engine
