#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Mesh.h"

namespace minnow {

using namespace engine;

/// One circle of a tube or of a lathed shape.
struct Ring {
    Vector3 center;
    float radius = 0;
    Color color;
};

/// Builds a mesh out of smooth sheets. A `skin` is a vertex that gives what all those of a shape share.
class Loft {
public:
    /// `detail` scales every count of segments; 1 suits something that fills a fifth of the screen's width.
    explicit Loft(float detail = 1) : _detail(detail) {}

    /// `count` segments at this loft's detail, and never fewer than `least`.
    int Segments(int count, int least = 3) const;

    /// A sheet of `rows` by `columns` quads that faces outwards. Vertices without a normal get a smooth one,
    /// shared by those that coincide so that the outline does not crack.
    void Sheet(int rows, int columns, const std::function<MeshVertex(int row, int column)>& vertexAt);
    void Ball(Vector3 center, Vector3 radii, const MeshVertex& skin, int sides = 10);
    /// A tube that bends through the rings. A ring of no radius closes it.
    void Tube(const std::vector<Ring>& rings, int sides, const MeshVertex& skin);
    /// Like a tube, but every ring lies across `axis`, so the profile may fold back into a cup or a torus.
    void Lathe(const std::vector<Ring>& rings, Vector3 axis, int sides, const MeshVertex& skin);
    /// Adds what another loft holds, moved by `placement`.
    void Stamp(const Loft& other, const Matrix& placement);

    /// Takes the shut pose from a loft that was built by the same calls.
    void ShutLike(const Loft& shut);

    bool empty() const { return _indices.empty(); }
    SharedMesh Finish() &&;

private:
    void Sweep(const std::vector<Ring>& rings, std::span<const Vector3> axes, int sides,
               const MeshVertex& skin);
    void FaceOutwards(std::size_t firstVertex, std::size_t firstIndex);
    void SmoothNormals(std::size_t firstVertex, std::size_t firstIndex);

    float _detail;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

inline Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vector4 Paint(PaintKind kind, Vector3 inputs = {}) {
    return {inputs, static_cast<float>(kind)};
}

/// An outlined vertex that leaves its normal to the loft.
inline MeshVertex Skin(Color color = kWhite, PaintKind kind = PaintKind::Plain) {
    return {.normal = {}, .color = Rgb(color), .paint = Paint(kind)};
}

/// How far `step` is along `steps`, from 0 to 1.
inline float Share(int step, int steps) {
    return steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0;
}

/// The level direction that a yaw of `degrees` faces.
inline Vector3 Heading(float degrees) {
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

}  // namespace minnow
