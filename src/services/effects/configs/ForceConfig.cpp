#include "services/effects/configs/ForceConfig.h"

#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "services/movement/BFSNodeFinder.h"

namespace minnow {
namespace {

/// The walkable place nearest to `destination`, but never beyond a gate, open or closed, nor on the far side
/// of a wall that there is no way back through.
Vector3 LandingFor(Vector3 start, Vector3 destination) {
    const Vector3 nearest = BFSNodeFinder(destination).GetNearestWalkableNode();
    const Ref<NavigationGrid> active = NavigationGrid::active();
    if (!active) {
        return nearest;
    }
    const Grid& grid = active->grid();
    const Vector2 home = grid.NearestWalkable(OnPlane(start)).value_or(OnPlane(start));
    // In the mouth of a gate that has opened, a fish belongs to no room yet.
    const Grid::Area room = grid.RoomAt(home);
    const std::optional<Vector2> landing = room != 0
                                               ? grid.NearestInRoom(OnPlane(nearest), room)
                                               : grid.NearestWalkable(OnPlane(nearest), grid.AreaAt(home));
    const Vector2 at = landing.value_or(OnPlane(nearest));
    return {at.x, nearest.y, at.y};
}

}  // namespace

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
    return TweenPosition(owner, target, LandingFor(target.position(), destination), duration).SetEase(ease());
}

}  // namespace minnow
