/*
 * Takes over the vertex and index lists, checks them, then measures once how far the vertices lie,
 * so that later readers only fetch the stored bounds and spread. A list that fails the check
 * throws before anything is measured.
 */
#include "engine/graphics/Mesh.h"

#include <stdexcept>

namespace engine {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    const auto isStray = [&](std::uint32_t index) { return index >= _vertices.size(); };
    if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isStray)) {
        throw std::invalid_argument("a mesh needs three indices for each triangle, each naming a vertex");
    }
    // With no vertices any index is stray, so both lists are empty here. The measurements keep
    // their defaults, and front() below has something to return.
    if (_vertices.empty()) {
        return;
    }
    Vector3 low = _vertices.front().position;
    Vector3 high = low;
    for (const MeshVertex& vertex : _vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
    _spread.lowestZ = low.z;
    for (const MeshVertex& vertex : _vertices) {
        // The bounds come from the open positions alone. A shut one may lie outside that box, so
        // it is measured here as well.
        for (const Vector3& position : {vertex.position, vertex.shutPosition}) {
            _spread.radius = std::max(_spread.radius, glm::length(position - _bounds.center));
            _spread.halfWidth = std::max(_spread.halfWidth, std::abs(position.x));
            _spread.lowestZ = std::min(_spread.lowestZ, position.z);
        }
        _spread.sway = std::max(_spread.sway, std::abs(vertex.sway));
    }
}

}  // namespace engine
