/*
 * Draws warning areas that fill with progress. Each subclass builds a decal in its object's space
 * and tells ShowArea its half size. ShowArea sets the colours and shape values, then passes the
 * decal to Show, which moves the corners into the world.
 */
#include "engine/graphics/shapes/Telegraph.h"

#include "engine/graphics/Decal.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kEdgeWidth = 0.075f;  // world units, whatever the area's size

}  // namespace

void Telegraph::Describe(Fields<Telegraph>& fields) {
    fields.Extends<VectorShape>();
    fields.Data("progress", &Telegraph::_progress).Between(0, 1);
    fields.Data("emptyOpacity", &Telegraph::_emptyOpacity).Between(0, 1);
}

void Telegraph::ShowArea(Viewer& viewer, Decal decal, Vector2 halfSize) const {
    const Vector3 scale = transform().worldScale();
    // The edge is in world units, so the half size is scaled here to match; a reach of zero or
    // less draws nothing and never becomes a divisor.
    const Vector2 reach = halfSize * Vector2(scale.x, scale.z);
    if (reach.x <= 0 || reach.y <= 0) {
        return;
    }
    decal.colors.fill(_color.WithAlpha(_emptyOpacity));
    // With radius 2 and scale 1.5, reach is 3 and the edge share is 0.075 / 3 = 0.025.
    decal.shape = {_progress, kEdgeWidth / reach.x, reach.y / reach.x};
    Show(viewer, decal);
}

void FillingDisc::Describe(Fields<FillingDisc>& fields) {
    fields.Extends<Telegraph>();
    fields.Data("radius", &FillingDisc::_radius).Above(0);
}

void FillingDisc::Draw(Viewer& viewer) {
    ShowArea(viewer, Decal::Around(DecalKind::Zone, {}, kRight * _radius, kForward * _radius, _color),
             Vector2(_radius));
}

void FillingLane::Describe(Fields<FillingLane>& fields) {
    fields.Extends<Telegraph>();
    fields.Data("length", &FillingLane::_length).Above(0);
    fields.Data("width", &FillingLane::_width).Above(0);
}

void FillingLane::Draw(Viewer& viewer) {
    const Vector2 halfSize{_width / 2, _length / 2};
    // Serves as both centre and half length, so the lane starts at the object and ends _length
    // ahead.
    const Vector3 toMiddle = kForward * halfSize.y;
    ShowArea(viewer, Decal::Around(DecalKind::Lane, toMiddle, kRight * halfSize.x, toMiddle, _color),
             halfSize);
}

}  // namespace engine
