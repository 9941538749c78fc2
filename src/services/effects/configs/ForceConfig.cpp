#include "services/effects/configs/ForceConfig.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "services/movement/BFSNodeFinder.h"

namespace minnow {

void ForceConfig::Describe(Fields<ForceConfig>& fields) {
    fields.Extends<MoveConfig>();
    fields.Data("force", &ForceConfig::force);
}

Vector3 ForceConfig::GetForceDelta(Vector3 forceDirection, float forceMultiplier) const {
    return forceDirection * force * forceMultiplier;
}

Vector3 ForceConfig::GetForceDestination(const Transform& target, Vector3 forceDirection,
                                         float forceMultiplier) const {
    return target.position() + GetForceDelta(forceDirection, forceMultiplier);
}

Tween ForceConfig::GetForce(Owner owner, Transform& target, Vector3 forceDirection,
                            float forceMultiplier) const {
    const Vector3 destination = GetForceDestination(target, forceDirection, forceMultiplier);
    const Vector3 walkable = BFSNodeFinder(destination).GetNearestWalkableNode();
    return TweenPosition(owner, target, walkable, duration).SetEase(ease());
}

}  // namespace minnow
