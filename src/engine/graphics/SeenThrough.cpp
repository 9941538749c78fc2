/*
 * Adds no mesh or decal: its draw writes the clearing into the view being filled. The view holds a
 * single clearing, so the last of these to draw sets it.
 */
#include "engine/graphics/SeenThrough.h"

#include "engine/content/Fields.h"
#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"

namespace engine {

void SeenThrough::Describe(Fields<SeenThrough>& fields) {
    fields.Data("_radius", &SeenThrough::_radius).Above(0);
    fields.Data("_reach", &SeenThrough::_reach);
}

void SeenThrough::Draw(Viewer& viewer) {
    const Vector3 scale = transform().worldScale();
    WorldView& view = viewer.view();
    // The largest axis counts: a radius of 1.5 at a scale of (1, 2, 1) becomes 3.
    view.clearing = {transform().position(), _radius * std::max({scale.x, scale.y, scale.z})};
    view.clearingSpan = transform().TransformPoint(_reach) - transform().position();
}

}  // namespace engine
