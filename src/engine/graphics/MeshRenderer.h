#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Visual.h"

namespace engine {

/// Shows a mesh at its object, with a material of its own. Subclasses make the mesh and move it.
class MeshRenderer : public Visual {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const SharedMesh& mesh() const { return _mesh; }
    void setMesh(SharedMesh mesh) { _mesh = std::move(mesh); }
    Material& material() { return _material; }
    MeshPose& pose() { return _pose; }

    void Draw(Viewer& viewer) override;

protected:
    /// The material's surface, as an enabled `Outline` on this object or above it changes it.
    Surface shownSurface() const;

private:
    SharedMesh _mesh;
    Material _material;
    MeshPose _pose;
};

}  // namespace engine
