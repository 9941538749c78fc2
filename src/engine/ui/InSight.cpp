/*
 * Measures a subject's round extent in the world and projects it to a disc in screen pixels.
 */
#include "engine/ui/InSight.h"

#include "engine/camera/Camera.h"

namespace engine {

void InSight::Describe(Fields<InSight>& fields) {
    fields.Data("_radius", &InSight::_radius).Above(0);
    fields.Data("_urgent", &InSight::_urgent);
    fields.Data("_clearOfSigns", &InSight::_clearOfSigns);
}

float InSight::radius() const {
    const Vector3 scale = transform().worldScale();
    // The largest axis counts, whatever its sign, so mirroring cannot make the radius negative:
    // 0.6 under a scale of (1, -2, 1) gives 1.2.
    return _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

std::optional<ScreenDisc> InSight::OnScreen(const Camera& camera) const {
    const Vector3 centre = transform().position();
    const Vector3 middle = camera.WorldToScreenPoint(centre);
    if (middle.z <= 0) {
        return std::nullopt;
    }
    // The radius as the screen shows it, across the view.
    const Vector3 side = camera.WorldToScreenPoint(centre + camera.transform().right() * radius());
    return ScreenDisc{Vector2(middle), glm::length(Vector2(side) - Vector2(middle))};
}

}  // namespace engine
