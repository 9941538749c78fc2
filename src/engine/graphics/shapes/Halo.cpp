/*
 * Shows a round glow that faces the camera, built from the screen's own axes.
 */
#include "engine/graphics/shapes/Halo.h"

#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"

namespace engine {

void Halo::Describe(Fields<Halo>& fields) {
    fields.Extends<VectorShape>();
    fields.Data("radius", &Halo::_radius).Above(0);
}

void Halo::Draw(Viewer& viewer) {
    // The conjugate of a unit rotation is its inverse, so it brings the screen's axes from the
    // world into the object's frame and the object's own turn does not tilt the glow.
    const Quaternion toLocal = glm::conjugate(transform().rotation());
    Show(viewer, Decal::Around(DecalKind::Glow, {}, toLocal * viewer.right() * _radius,
                               toLocal * viewer.up() * _radius, _color));
}

}  // namespace engine
