/*
 * Expands decals into triangles on the CPU and streams them into one buffer for a single draw
 * call. The constructor describes the vertex layout once, and Draw then only refills the buffer.
 * Draw selects no program, so the caller must have one in use.
 */
#include "platform/gl/DecalBatch.h"

#include <GLES3/gl3.h>

#include "platform/gl/VertexBuffers.h"

namespace engine {

DecalBatch::DecalBatch() {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The attributes refer to the buffer bound at this moment, and the bound vertex array records
    // them.
    VertexLayout<Vertex>()
        .Add(&Vertex::position)
        .Add(&Vertex::uv)
        .Add(&Vertex::color)
        .Add(&Vertex::shape)
        .Add(&Vertex::innerColor)
        .Add(&Vertex::dashes);
}

DecalBatch::~DecalBatch() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_buffer);
}

void DecalBatch::Draw(std::span<const Decal> decals, DrawCounts& counts) {
    if (decals.empty()) {
        return;
    }
    static const std::array<Vector2, 4> kCornerUvs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    _vertices.clear();
    for (const Decal& decal : decals) {
        const Vector4 shape{static_cast<float>(decal.kind), decal.shape};
        // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run
        // around the quad in order.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            _vertices.push_back({decal.corners[corner], kCornerUvs[corner], decal.colors[corner], shape,
                                 decal.innerColor, decal.dashes});
        }
    }
    glBindVertexArray(_vertexArray);
    StreamInto(GL_ARRAY_BUFFER, _buffer, std::as_bytes(std::span(_vertices)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    // Ten decals make 60 vertices, counted as 20 triangles.
    counts.AddCall(_vertices.size() / 3);
}

}  // namespace engine
