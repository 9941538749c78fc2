/*
 * Collects vertices and triangles in two growing arrays and turns them into a mesh. Ball calls
 * Sheet directly, while Tube and Lathe go through Sweep, which hands its rings to Sheet. Sheet
 * appends a grid, settles which way it faces and then fills in missing normals, touching only what
 * it has just added. Stamp copies a whole loft in, ShutLike adds the second pose, and Finish moves
 * the arrays out.
 */
#include "art/loft/Loft.h"

#include <map>

namespace minnow {
namespace {

constexpr float kWeldGrid = 4096;  // cells to a unit; vertices in one cell share a normal

bool Coincide(const MeshVertex& a, const MeshVertex& b) {
    // The limit is on the squared length, so it stands for a distance of a millionth of a unit.
    return SqrLength(a.position - b.position) < 1e-12f;
}

}  // namespace

int Loft::Segments(int count, int least) const {
    return std::max(least, static_cast<int>(std::lround(static_cast<float>(count) * _detail)));
}

void Loft::Sheet(int rows, int columns, const std::function<MeshVertex(int, int)>& vertexAt) {
    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstIndex = _indices.size();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            MeshVertex& vertex = _vertices.emplace_back(vertexAt(row, column));
            // Both poses start out equal, so a vertex stays put in the blend unless ShutLike gives
            // it another place.
            vertex.shutPosition = vertex.position;
        }
    }

    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Where a ring has no radius its vertices coincide, and one triangle of each quad
        // collapses. Dropping it keeps zero-length edges out of SmoothNormals, where normalising
        // them would give NaN. The vertices stay, so their order does not depend on the shape.
        if (!Coincide(_vertices[a], _vertices[b]) && !Coincide(_vertices[b], _vertices[c]) &&
            !Coincide(_vertices[c], _vertices[a])) {
            _indices.insert(_indices.end(), {a, b, c});
        }
    };
    // A row has one vertex more than it has quads. With 3 columns the stride is 4, and the quad at
    // corner 6 becomes the triangles 6, 7, 11 and 6, 11, 10.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto corner = static_cast<std::uint32_t>(firstVertex + row * stride + column);
            addTriangle(corner, corner + 1, corner + stride + 1);
            addTriangle(corner, corner + stride + 1, corner + stride);
        }
    }
    // Must come before smoothing, which takes the direction of its normals from the winding.
    FaceOutwards(firstVertex, firstIndex);
    SmoothNormals(firstVertex, firstIndex);
}

// Outwards is where the given normals point or, without any, away from the middle of the sheet.
void Loft::FaceOutwards(std::size_t firstVertex, std::size_t firstIndex) {
    Vector3 middle;
    for (const MeshVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        middle += vertex.position / static_cast<float>(_vertices.size() - firstVertex);
    }
    float agreement = 0;
    for (std::size_t i = firstIndex; i < _indices.size(); i += 3) {
        const MeshVertex& a = _vertices[_indices[i]];
        const Vector3 face = glm::cross(_vertices[_indices[i + 1]].position - a.position,
                                        _vertices[_indices[i + 2]].position - a.position);
        // The cross product grows with the area, so large faces weigh more in the vote. The sheet
        // is then turned as a whole or not at all.
        agreement += glm::dot(face, a.normal == Vector3() ? a.position - middle : a.normal);
    }
    for (std::size_t i = firstIndex; agreement < 0 && i < _indices.size(); i += 3) {
        std::swap(_indices[i + 1], _indices[i + 2]);
    }
}

void Loft::SmoothNormals(std::size_t firstVertex, std::size_t firstIndex) {
    // The first vertex speaks for the whole sheet, so `vertexAt` must give normals to all vertices
    // or to none.
    if (_vertices[firstVertex].normal != Vector3()) {
        return;
    }
    // A map's values keep their addresses as it grows, so the pointers in `sumOf` stay valid.
    // Vertices of one cell point to the same sum, which closes the seam of a tube and the tip of a
    // cone.
    std::map<std::array<long, 3>, Vector3> sums;
    std::vector<Vector3*> sumOf;
    for (const MeshVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        const Vector3 cell =
            vertex.position * kWeldGrid + 0.123f;  // off the round numbers that shapes favour
        sumOf.push_back(&sums[{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}]);
    }
    for (std::size_t i = firstIndex; i < _indices.size(); i += 3) {
        // Weighing each face by its angle at the corner keeps the normal free of how the quads were split.
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // The clamp below matters because rounding can push the dot product just past 1, where
            // acos gives NaN.
            const std::uint32_t at = _indices[i + corner];
            const Vector3 from = _vertices[at].position;
            const Vector3 a = glm::normalize(_vertices[_indices[i + (corner + 1) % 3]].position - from);
            const Vector3 b = glm::normalize(_vertices[_indices[i + (corner + 2) % 3]].position - from);
            *sumOf[at - firstVertex] +=
                Normalized(glm::cross(a, b)) * std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
        }
    }
    for (std::size_t i = 0; i < sumOf.size(); ++i) {
        const Vector3 normal = Normalized(*sumOf[i]);
        // A sum of zero, as for a vertex that no triangle uses, has no direction, so it falls back
        // to up.
        _vertices[firstVertex + i].normal = normal == Vector3() ? kUp : normal;
    }
}

void Loft::Ball(Vector3 center, Vector3 radii, const MeshVertex& skin, int sides) {
    const int columns = Segments(sides, 5);
    const int rows = std::max(3, columns * 3 / 5);
    Sheet(rows, columns, [&](int row, int column) {
        const float fromTop = kPi * Share(row, rows);
        const Vector3 out =
            Heading(360 * Share(column, columns)) * std::sin(fromTop) + kUp * std::cos(fromTop);
        MeshVertex vertex = skin;
        vertex.position = center + out * radii;
        // Dividing by the radii gives the true normal of a stretched ball, where `out` alone would
        // lean wrongly. No radius may be zero.
        vertex.normal = glm::normalize(out / radii);
        return vertex;
    });
}

void Loft::Tube(const std::vector<Ring>& rings, int sides, const MeshVertex& skin) {
    std::vector<Vector3> axes;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Vector3 behind = rings[i > 0 ? i - 1 : i].center;
        const Vector3 ahead = rings[std::min(i + 1, rings.size() - 1)].center;
        // The axis halves the bend between the way in and the way out. At either end one of the
        // two is zero and the other decides alone.
        axes.push_back(
            Normalized(Normalized(rings[i].center - behind) + Normalized(ahead - rings[i].center)));
    }
    Sweep(rings, axes, sides, skin);
}

void Loft::Lathe(const std::vector<Ring>& rings, Vector3 axis, int sides, const MeshVertex& skin) {
    Sweep(rings, std::vector(rings.size(), Normalized(axis)), sides, skin);
}

void Loft::Sweep(const std::vector<Ring>& rings, std::span<const Vector3> axes, int sides,
                 const MeshVertex& skin) {
    // Each ring inherits its first spoke from the one before, or the tube would twist.
    std::vector<Vector3> spokes;
    // The first spoke must not run along the first axis, or nothing would be left once that part
    // is removed. `axes` must not be empty.
    Vector3 spoke = std::abs(axes.front().x) < 0.9f ? kRight : kUp;
    for (const Vector3& axis : axes) {
        spoke = spokes.emplace_back(Normalized(spoke - axis * glm::dot(spoke, axis)));
    }
    const int columns = Segments(sides, std::min(sides, 4));
    Sheet(static_cast<int>(rings.size()) - 1, columns, [&](int row, int column) {
        // The last column wraps to angle 0 exactly, so the seam's two edges coincide without
        // rounding error.
        const float around = 2 * kPi * Share(column % columns, columns);
        const Vector3 out =
            spokes[row] * std::cos(around) + glm::cross(axes[row], spokes[row]) * std::sin(around);
        MeshVertex vertex = skin;
        vertex.position = rings[row].center + out * rings[row].radius;
        // The ring's colour replaces the skin's.
        vertex.color = Rgb(rings[row].color);
        return vertex;
    });
}

void Loft::Stamp(const Loft& other, const Matrix& placement) {
    const auto offset = static_cast<std::uint32_t>(_vertices.size());
    // The inverse transpose keeps normals at right angles to the surface when the placement scales
    // unevenly.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (MeshVertex vertex : other._vertices) {
        vertex.position = placement * Vector4(vertex.position, 1);
        // Any shut pose of the other loft is dropped here, and the placed position serves for
        // both.
        vertex.shutPosition = vertex.position;
        vertex.normal = glm::normalize(turn * vertex.normal);
        _vertices.push_back(vertex);
    }
    // The offset was taken before the copies went in. With 100 vertices already present, index 3
    // becomes 103.
    for (const std::uint32_t index : other._indices) {
        _indices.push_back(offset + index);
    }
}

void Loft::ShutLike(const Loft& shut) {
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        // Vertices are matched by index alone, hence the need for the same calls at the same
        // detail. `at` throws if the shut loft has fewer vertices.
        _vertices[i].shutPosition = shut._vertices.at(i).position;
    }
}

// Callable only on an rvalue, as it empties the loft.
SharedMesh Loft::Finish() && {
    return std::make_shared<const Mesh>(std::move(_vertices), std::move(_indices));
}

}  // namespace minnow
