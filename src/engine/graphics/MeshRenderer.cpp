/*
 * Hands the mesh to the viewer at its object's place. The surface that goes with it is put
 * together anew for each draw, from the material and from what components on or above the object
 * add.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Outline.h"
#include "engine/graphics/SeenThrough.h"
#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Data("material", &MeshRenderer::_material);
}

void MeshRenderer::Draw(Viewer& viewer) {
    viewer.AddMesh(_mesh, transform().localToWorld(), shownSurface(), _pose);
}

Surface MeshRenderer::shownSurface() const {
    // A copy, so the material keeps its own ink and width for when the outline is disabled.
    Surface surface = _material.surface;
    if (const Ref<Outline> outline = GetComponentInParent<Outline>(); outline && outline->enabled()) {
        surface.ink = outline->color();
        surface.outlineWidth = outline->width();
    }
    if (const Ref<SeenThrough> through = GetComponentInParent<SeenThrough>(); through && through->enabled()) {
        surface.seenThrough = true;
    }
    return surface;
}

}  // namespace engine
