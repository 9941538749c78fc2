/*
 * Copies the model's ink into its own material on creation, but asks for the mesh only at the
 * first draw, and then lets MeshRenderer do the drawing.
 */
#include "art/props/Prop.h"

#include "engine/content/Fields.h"

namespace minnow {

void Prop::Describe(Fields<Prop>& fields) {
    fields.Extends<MeshRenderer>();
    fields.Data("model", &Prop::_model);
    fields.Shorthand("model");
}

void Prop::OnCreate() {
    material().surface.ink = _model->ink;
    material().surface.outlineWidth = kPropSurface.outlineWidth;
}

void Prop::Draw(Viewer& viewer) {
    if (!mesh()) {
        setMesh(_model->mesh());
    }
    MeshRenderer::Draw(viewer);
}

}  // namespace minnow
