/*
 * Rasterises solids into blocked nodes and answers questions about reach, straight lines and
 * nearest nodes. `Bake` updates `_blocked`, `FindAreas` then numbers the connected regions in
 * `_areas`, and a bake of the whole grid copies those into `_rooms`. Queries read the areas, not
 * `_blocked`, so a node counts as walkable only once it has a number.
 */
#include "engine/navigation/Grid.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

}  // namespace

// The initialisers depend on the declaration order: `_corner` and the vectors need `_count`. Sizes
// round up to whole nodes, at least one: 10.2 / 0.5 gives 21 nodes, and the grid covers 10.5.
Grid::Grid(const Layout& layout)
    : _layout(layout),
      _count(glm::max(Vector2Int(glm::ceil(layout.size / layout.nodeSize)), 1)),
      _corner(OnPlane(layout.center) - Vector2(_count) * layout.nodeSize * 0.5f),
      _blocked(nodeCount(), true),
      _areas(nodeCount()),
      _rooms(nodeCount()) {}

// Nodes within `clearance` of the region are reset as well, since a solid inside it may have
// blocked them. `solids` must therefore include whatever reaches those nodes from outside the
// region, or they open up.
void Grid::Bake(std::span<const Shape> solids, const Bounds& region) {
    const auto forEachCell = [&](const Bounds& bounds, auto&& visit) {
        const float margin = _layout.clearance;
        // The overlap of the box and the region, both widened by the clearance. If they are apart,
        // last falls below first and nothing is visited.
        const Vector2Int first =
            glm::max(CellAt(OnPlane(bounds.min()) - margin), CellAt(OnPlane(region.min()) - margin));
        const Vector2Int last =
            glm::min(CellAt(OnPlane(bounds.max()) + margin), CellAt(OnPlane(region.max()) + margin));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                visit(Vector2Int(x, y));
            }
        }
    };
    forEachCell(region, [&](Vector2Int cell) { _blocked[IndexOf(cell)] = false; });
    for (const Shape& solid : solids) {
        forEachCell(solid.bounds(), [&](Vector2Int cell) {
            const Vector2 center = CenterOf(cell);
            // Measured at the height of the grid's centre, so a solid further than `clearance`
            // above or below it blocks nothing.
            _blocked[IndexOf(cell)] |=
                solid.DistanceTo({center.x, _layout.center.y, center.y}) <= _layout.clearance;
        });
    }
    FindAreas();
    const Bounds whole = bounds();
    if (region.min().x <= whole.min().x && region.min().z <= whole.min().z &&
        region.max().x >= whole.max().x && region.max().z >= whole.max().z) {
        _rooms = _areas;
    }
}

// Floods outwards from each open node not yet seen. `cells` is both the queue and the record of
// the region, which gets its number only once it is known whether it touches the edge.
void Grid::FindAreas() {
    std::fill(_areas.begin(), _areas.end(), 0);
    std::vector<std::uint8_t> seen = _blocked;
    std::vector<Vector2Int> cells;
    Area area = 0;
    for (int index = 0; index < nodeCount(); ++index) {
        if (std::exchange(seen[index], true)) {
            continue;
        }
        bool reachesEdge = false;
        cells.assign(1, CellOf(index));
        for (std::size_t next = 0; next < cells.size(); ++next) {
            // Straight steps only: two open nodes that meet just at a corner do not join their
            // areas.
            for (const auto& [x, y] : std::span(kSteps).first<4>()) {
                const Vector2Int neighbour = cells[next] + Vector2Int(x, y);
                if (!Contains(neighbour)) {
                    reachesEdge = true;
                } else if (!std::exchange(seen[IndexOf(neighbour)], true)) {
                    cells.push_back(neighbour);
                }
            }
        }
        // A region dropped here keeps the 0 from the fill above and uses up no number.
        if (!(_layout.walledIn && reachesEdge)) {
            ++area;
            for (const Vector2Int& cell : cells) {
                _areas[IndexOf(cell)] = area;
            }
        }
    }
}

Bounds Grid::bounds() const {
    return {_layout.center, Vector3(_count.x, 0, _count.y) * _layout.nodeSize * 0.5f};
}

Vector2Int Grid::CellAt(Vector2 point) const {
    // Unlike a clamp, this order of comparisons also brings a value that is not a number onto the grid.
    const auto along = [&](float offset, int count) {
        return static_cast<int>(
            std::min(static_cast<float>(count - 1), std::max(0.0f, offset / _layout.nodeSize)));
    };
    return {along(point.x - _corner.x, _count.x), along(point.y - _corner.y, _count.y)};
}

GridNode Grid::NodeAt(Vector2Int cell) const {
    const Vector2 center = CenterOf(cell);
    const Vector3 position{center.x, _layout.center.y, center.y};
    // Taken from the area, so an open node outside the walls is reported as unwalkable too.
    return {IndexOf(cell), glm::round(position / GridNode::kUnit), AreaOf(cell) != 0};
}

std::optional<Vector2Int> Grid::OnGrid(Vector2 point) const {
    const Vector2 cell = (point - _corner) / _layout.nodeSize;
    // Tested before the conversion to whole numbers, which would truncate -0.5 to 0 and put a
    // point beside the grid on it.
    const bool onGrid = cell.x >= 0 && cell.y >= 0 && cell.x < static_cast<float>(_count.x) &&
                        cell.y < static_cast<float>(_count.y);
    return onGrid ? std::optional(Vector2Int(cell)) : std::nullopt;
}

Grid::Area Grid::AreaAt(Vector2 point) const {
    const std::optional<Vector2Int> cell = OnGrid(point);
    return cell ? _areas[IndexOf(*cell)] : 0;
}

Grid::Area Grid::RoomAt(Vector2 point) const {
    const std::optional<Vector2Int> cell = OnGrid(point);
    return cell ? _rooms[IndexOf(*cell)] : 0;
}

// Walks from node to node along the line, crossing whichever border comes next. The first test
// also rules out points off the grid, which `CellAt` would move to the edge.
bool Grid::IsClear(Vector2 from, Vector2 to) const {
    if (AreaAt(from) == 0 || AreaAt(to) == 0) {
        return false;
    }
    Vector2Int cell = CellAt(from);
    const Vector2Int last = CellAt(to);
    const Vector2 span = to - from;
    const Vector2Int step{span.x < 0 ? -1 : 1, span.y < 0 ? -1 : 1};
    // Shares of the way: from one border between nodes to the next, and up to the next border.
    Vector2 stride(kFar);
    Vector2 border(kFar);
    for (int axis = 0; axis < 2; ++axis) {
        if (span[axis] != 0) {
            stride[axis] = _layout.nodeSize / std::abs(span[axis]);
            // The way to the node's centre plus half a node, which works in both directions. With
            // nodes of 0.5, a start 0.1 into its node and a span of 2, this is 0.15 / 2 + 0.125 =
            // 0.2, the share that covers the remaining 0.4.
            border[axis] = (CenterOf(cell)[axis] - from[axis]) / span[axis] + stride[axis] * 0.5f;
        }
    }
    while (cell != last) {
        // An axis that has reached its last column or row is not stepped again, so the walk ends
        // at `last` even if rounding upsets the order of the borders.
        const int axis = cell.y == last.y || (cell.x != last.x && border.x < border.y) ? 0 : 1;
        cell[axis] += step[axis];
        border[axis] += stride[axis];
        if (_areas[IndexOf(cell)] == 0) {
            return false;
        }
    }
    return true;
}

std::optional<Vector2> Grid::NearestWalkable(Vector2 point, std::optional<Area> area) const {
    return NearestWhere(point, [&](Vector2Int cell) {
        const Area found = AreaOf(cell);
        return found != 0 && found == area.value_or(found);
    });
}

std::optional<Vector2> Grid::NearestInRoom(Vector2 point, Area room) const {
    return NearestWhere(point, [&](Vector2Int cell) {
        // `Contains` comes first because the search offers cells off the grid, and `_rooms` is
        // indexed without a check.
        return Contains(cell) && AreaOf(cell) != 0 && _rooms[IndexOf(cell)] == room;
    });
}

// Searches square rings around the point's node. `suits` must accept cells off the grid, and
// distances run from the centre of the middle node, not from the point itself.
template <class Suits>
std::optional<Vector2> Grid::NearestWhere(Vector2 point, Suits&& suits) const {
    if (const std::optional<Vector2Int> cell = OnGrid(point); cell && suits(*cell)) {
        return point;
    }
    const Vector2Int middle = CellAt(point);
    std::optional<Vector2> nearest;
    float nearestDistance = kFar;  // in nodes, squared
    const auto consider = [&](Vector2Int offset) {
        if (suits(middle + offset) && SqrLength(Vector2(offset)) < nearestDistance) {
            nearestDistance = SqrLength(Vector2(offset));
            nearest = CenterOf(middle + offset);
        }
    };
    const int lastRing = std::max(_count.x, _count.y);
    // A ring's closest cell lies `ring` nodes away, so a find does not end the search at once:
    // after (3, 3), at 18, ring 4 is still searched, as (4, 0) is nearer at 16.
    for (int ring = 0; ring < lastRing && static_cast<float>(ring * ring) < nearestDistance; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            consider({along, -ring});
            consider({along, ring});
            consider({-ring, along});
            consider({ring, along});
        }
    }
    return nearest;
}

}  // namespace engine
