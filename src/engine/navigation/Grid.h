#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

/// A position seen from above: its x and z.
inline Vector2 OnPlane(Vector3 position) {
    return {position.x, position.z};
}

/// A direction on the plane, turned a quarter to the right.
inline Vector2 RightOf(Vector2 direction) {
    return {direction.y, -direction.x};
}

/// One square of a grid, as it was when asked for.
struct GridNode {
    static constexpr float kUnit = 0.001f;

    int index = 0;        // names the node within its grid
    Vector3Int position;  // of its centre, in thousandths of a world unit
    bool walkable = false;

    Vector3 worldPosition() const { return Vector3(position) * kUnit; }
};

/// A level field of square nodes, each walkable or not, that knows which of them can reach each other.
class Grid {
public:
    /// Walkable nodes that can reach each other share one; 0 is unwalkable.
    using Area = std::uint16_t;

    struct Layout {
        Vector3 center;
        Vector2 size{100, 100};
        float nodeSize = 0.5f;
        float clearance = 0.5f;  // a node this close to a solid is unwalkable
        bool walledIn = false;   // whatever can reach the grid's edge is outside the walls, and unwalkable
    };

    /// The steps to a node's neighbours, straight ones first.
    static constexpr std::array<std::array<int, 2>, 8> kSteps{
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

    /// Nothing is walkable before the first `Bake`.
    explicit Grid(const Layout& layout);

    /// Decides anew, from `solids`, whether the nodes in and around `region` are walkable. A bake of the
    /// whole grid also lays out its rooms.
    void Bake(std::span<const Shape> solids, const Bounds& region);
    Bounds bounds() const;

    /// The node under `position`, walkable or not; for a position off the grid, the nearest on its edge.
    GridNode GetNearest(Vector3 position) const { return NodeAt(CellAt(OnPlane(position))); }

    /// Calls `visit` with each neighbour of `node`, walkable or not.
    template <class Visitor>
    void ForEachConnection(const GridNode& node, Visitor&& visit) const {
        for (const auto& [x, y] : kSteps) {
            if (const Vector2Int cell = CellOf(node.index) + Vector2Int(x, y); Contains(cell)) {
                visit(NodeAt(cell));
            }
        }
    }

    Area AreaAt(Vector2 point) const;
    /// The area that `point` had after the last bake of the whole grid: a wall that a bake of a region takes
    /// away later, such as a gate that opens, joins areas but still parts rooms. 0 off the grid, and where
    /// that bake found no way.
    Area RoomAt(Vector2 point) const;
    /// Whether the straight way between two points touches only walkable nodes.
    bool IsClear(Vector2 from, Vector2 to) const;
    /// `point` if it lies in `area`, else the nearest node's centre that does. With no area, any will do.
    std::optional<Vector2> NearestWalkable(Vector2 point, std::optional<Area> area = std::nullopt) const;
    /// The same, among the walkable nodes of a room.
    std::optional<Vector2> NearestInRoom(Vector2 point, Area room) const;

    // Nodes by column and row.
    int nodeCount() const { return _count.x * _count.y; }
    float nodeSize() const { return _layout.nodeSize; }
    Vector2Int CellAt(Vector2 point) const;
    Vector2Int CellOf(int index) const { return {index % _count.x, index / _count.x}; }
    int IndexOf(Vector2Int cell) const { return cell.y * _count.x + cell.x; }
    Vector2 CenterOf(Vector2Int cell) const { return _corner + (Vector2(cell) + 0.5f) * _layout.nodeSize; }
    Area AreaOf(Vector2Int cell) const { return Contains(cell) ? _areas[IndexOf(cell)] : 0; }

private:
    bool Contains(Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _count.x && cell.y < _count.y;
    }
    GridNode NodeAt(Vector2Int cell) const;
    void FindAreas();
    std::optional<Vector2Int> OnGrid(Vector2 point) const;
    /// `point` if its cell suits, else the nearest cell's centre that does.
    template <class Suits>
    std::optional<Vector2> NearestWhere(Vector2 point, Suits&& suits) const;

    Layout _layout;
    Vector2Int _count;
    Vector2 _corner;
    std::vector<std::uint8_t> _blocked;
    std::vector<Area> _areas;
    std::vector<Area> _rooms;
};

}  // namespace engine
