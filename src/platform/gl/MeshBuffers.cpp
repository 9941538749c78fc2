/*
 * Uploads a mesh once, with its triangles reordered so that the outlined ones come first. One
 * index buffer then serves both ways of drawing: the hull draws a prefix of it, and the full draw
 * takes it all. The depth or the order of the triangles within each group is not otherwise
 * changed.
 */
#include "platform/gl/MeshBuffers.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/gl/VertexBuffers.h"

namespace engine {

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    const std::span<const MeshVertex> vertices = mesh.vertices();
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> bare;
    // Indices come in threes, and subspan needs their count to be a multiple of 3.
    for (std::size_t first = 0; first < mesh.indices().size(); first += 3) {
        const auto triangle = mesh.indices().subspan(first, 3);
        // A single vertex with an outline makes the whole triangle part of the hull.
        const bool outlined =
            std::ranges::any_of(triangle, [&](std::uint32_t index) { return vertices[index].outline > 0; });
        std::ranges::copy(triangle, std::back_inserter(outlined ? indices : bare));
    }
    // Taken before the bare triangles are appended: with 2 outlined triangles of 5, the hull has 6
    // indices and the whole mesh 15.
    _hullIndexCount = static_cast<int>(indices.size());
    indices.insert(indices.end(), bare.begin(), bare.end());
    _indexCount = static_cast<int>(indices.size());

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indices);
    // The vertex array records this binding, so it must be bound first; DrawFirst then binds the
    // vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STATIC_DRAW);

    VertexLayout<MeshVertex>()
        .Add(&MeshVertex::position)
        .Add(&MeshVertex::normal)
        .Add(&MeshVertex::color)
        .Add(&MeshVertex::mark)
        .Add(&MeshVertex::paint)
        .Add(&MeshVertex::shutPosition)
        .Add(&MeshVertex::outline, 2);  // and the sway after it
}

MeshBuffers::~MeshBuffers() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void MeshBuffers::DrawFirst(int indexCount, int copies, DrawCounts& counts) const {
    // A mesh without outlines has an empty hull, which costs no call and is not counted.
    if (indexCount > 0) {
        glBindVertexArray(_vertexArray);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, copies);
        // 36 indices in 5 copies count as one call of 60 triangles.
        counts.AddCall(static_cast<std::size_t>(indexCount / 3) * copies);
    }
}

}  // namespace engine
