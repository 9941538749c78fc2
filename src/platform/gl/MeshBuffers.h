#pragma once

#include "engine/graphics/Mesh.h"
#include "platform/gl/DrawCounts.h"

namespace engine {

/// A mesh's copy on the GPU.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;
    ~MeshBuffers();

    void Draw(int copies, DrawCounts& counts) const { DrawFirst(_indexCount, copies, counts); }
    /// Draws only the triangles that have an outline.
    void DrawHull(int copies, DrawCounts& counts) const { DrawFirst(_hullIndexCount, copies, counts); }

private:
    void DrawFirst(int indexCount, int copies, DrawCounts& counts) const;

    unsigned _vertexArray = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;  // the outlined triangles come first
    int _indexCount = 0;
    int _hullIndexCount = 0;
};

}  // namespace engine
