#pragma once

#include "core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}  // namespace engine

namespace minnow {

/// The game's usual way to pop something in and out.
class AnimationsTemplate {
public:
    static Tween ZoomIn(Owner owner, Transform& target, float zoom, float duration);
    static Tween ZoomOut(Owner owner, Transform& target, float duration);
};

}  // namespace minnow
