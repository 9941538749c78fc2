#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// How the toon shader paints a surface from a vertex's `paint`.
enum class PaintKind { Plain, Stripes, Spots, Eye, Unlit };

/// One corner of a mesh, as toon.vert and floor.vert read it.
struct MeshVertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Vector3 color{1, 1, 1};  // on a floor: contact shade, meadow amount, sand tone
    Vector3 mark;            // the colour of the pattern or the iris
    Vector4 paint;           // xyz the pattern's inputs, w a `PaintKind`
    Vector3 shutPosition;    // with the mouth shut; `position` for whatever has no mouth
    float outline = 1;       // share of the outline's width; a triangle with none has no outline
    float sway = 0;          // how far the current bends it
};

/// How far the vertices of a mesh lie, open or shut, for working out where a shader that bends it can carry
/// them.
struct MeshSpread {
    float radius = 0;     // the largest distance from the centre of its bounds
    float halfWidth = 0;  // the largest distance from x = 0
    float lowestZ = 0;    // the tail's end, for a fish
    float sway = 0;       // the largest weight of it
};

/// Triangles that never change, shared by everything that shows them.
///
/// The front of a triangle a, b, c is the side that cross(b - a, c - a) points to. Backs are not drawn.
class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const MeshVertex> vertices() const { return _vertices; }
    /// Three for each triangle.
    std::span<const std::uint32_t> indices() const { return _indices; }
    std::size_t triangleCount() const { return _indices.size() / 3; }
    /// Of its positions with the mouth open.
    const Bounds& bounds() const { return _bounds; }
    const MeshSpread& spread() const { return _spread; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    MeshSpread _spread;
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace engine
