/*
 * Adds the concrete animation components and the parameter asset to the registry it is given.
 * `AnimatorLinkerProvider` is left out because it is abstract and cannot be created itself.
 */
#include "services/animation/RegisterAnimationBindings.h"

#include "engine/content/Registry.h"
#include "engine/scene/Object.h"
#include "services/animation/AnimationParameterConfig.h"
#include "services/animation/BoneLinker.h"
#include "services/animation/RandomBoolAnimationApplier.h"

namespace minnow {

void RegisterAnimationBindings(Registry& registry) {
    registry.Add<AnimatorLinker, AnimationApplier, RandomBoolAnimationApplier, AnimationParameterConfig>();
    registry.Add<BoneLinker, BoneLinkerWithoutRotation>();
}

}  // namespace minnow
