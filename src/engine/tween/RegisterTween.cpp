#include "engine/tween/RegisterTween.h"

#include "engine/content/Registry.h"
#include "engine/tween/TweenAnimator.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

void RegisterTween(Registry& registry) {
    registry.Add<TweenAnimator>();
    // Started with the world, so that late tweens come before the camera rig in their phase.
    registry.AddSystem<TweenRunner>();
}

}  // namespace engine
