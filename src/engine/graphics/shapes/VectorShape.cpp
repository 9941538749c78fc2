/*
 * Carries a shape's decal from its object's space into the viewer, either as an overlay or as a
 * decal with a sorting order.
 */
#include "engine/graphics/shapes/VectorShape.h"

#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"

namespace engine {

void VectorShape::Describe(Fields<VectorShape>& fields) {
    fields.Data("color", &VectorShape::_color);
    fields.Data("sortingOrder", &VectorShape::_sortingOrder);
    fields.Data("onTop", &VectorShape::_onTop);
}

void VectorShape::Show(Viewer& viewer, Decal decal) const {
    // Both must be clear to skip: a decal with a visible inner colour is still sent when _color is
    // clear.
    if (_color.a <= 0 && decal.innerColor.a <= 0) {
        return;
    }
    // The decal came by value, so its corners can be transformed in place without touching the
    // caller's.
    for (Vector3& corner : decal.corners) {
        corner = transform().TransformPoint(corner);
    }
    if (_onTop) {
        viewer.AddOverlay(decal);
    } else {
        viewer.AddDecal(decal, _sortingOrder);
    }
}

void StrokedShape::Describe(Fields<StrokedShape>& fields) {
    fields.Extends<VectorShape>();
    fields.Data("thickness", &StrokedShape::_thickness).AtLeast(0);
    fields.Data("dashCount", &StrokedShape::_dashCount).AtLeast(0);
    fields.Data("dashSpacing", &StrokedShape::_dashSpacing).Between(0, 1);
    fields.Data("dashOffset", &StrokedShape::_dashOffset);
}

}  // namespace engine
