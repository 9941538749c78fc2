#pragma once

#include "engine/scene/Object.h"

// Between the screen and what is on a canvas of either kind. Screen points are pixels from the bottom left.
// The camera converts between the world, the viewport and the screen.
namespace engine {

/// Where a point of an object's own space is shown.
Vector2 LocalToScreen(const Transform& transform, Vector2 point);
/// The point of an object's own space that is shown there; zero when the object is flattened to nothing.
Vector2 ScreenToLocal(const Transform& transform, Vector2 point);
/// Where the middle of an object's rectangle is shown: the place to touch it.
Vector2 ScreenPointOf(const Transform& transform);

}  // namespace engine
