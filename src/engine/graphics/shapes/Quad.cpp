/*
 * Hands the four corners to Show as a flat decal with _color at each of them, so nothing shades
 * across the patch.
 */
#include "engine/graphics/shapes/Quad.h"

#include "engine/content/Fields.h"
#include "engine/graphics/Decal.h"

namespace engine {

void Quad::Describe(Fields<Quad>& fields) {
    fields.Extends<VectorShape>();
    fields.Data("a", &Quad::a);
    fields.Data("b", &Quad::b);
    fields.Data("c", &Quad::c);
    fields.Data("d", &Quad::d);
}

void Quad::Draw(Viewer& viewer) {
    Show(viewer, {DecalKind::Flat, {a, b, c, d}, {_color, _color, _color, _color}, _color});
}

}  // namespace engine
