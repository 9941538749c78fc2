#pragma once

#include "core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}  // namespace engine

/// The game's usual way to pop something in and out.
namespace minnow::AnimationsTemplate {

Tween ZoomIn(Owner owner, Transform& target, float zoom, float duration);
Tween ZoomOut(Owner owner, Transform& target, float duration);

}  // namespace minnow::AnimationsTemplate
