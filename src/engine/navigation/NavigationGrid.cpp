/*
 * Keeps a walkable grid that is built on demand. Callers go through grid(), which lays the grid
 * out when there is none and bakes it whole when the count of raised walls has changed, while
 * UpdateRegion bakes just a part. An enabled grid puts itself in a run-scoped slot, where active()
 * finds it.
 */
#include "engine/navigation/NavigationGrid.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Walls.h"
#include "engine/scene/Object.h"
#include "engine/scene/RunScoped.h"

namespace engine {
namespace {

constexpr float kMaxNodes = 4e6f;

struct ActiveGrid {
    Ref<NavigationGrid> grid;
};

}  // namespace

void NavigationGrid::Describe(Fields<NavigationGrid>& fields) {
    fields.Data("size", &NavigationGrid::_size);
    fields.Data("nodeSize", &NavigationGrid::_nodeSize).Above(0);
    fields.Data("clearance", &NavigationGrid::_clearance).AtLeast(0);
    fields.Data("walledIn", &NavigationGrid::_walledIn);
    fields.Check(
        [](const NavigationGrid& grid) {
            // The default size and nodeSize give 200 by 200, or 40,000 nodes.
            const Vector2 nodes = grid._size / grid._nodeSize;
            return nodes.x >= 1 && nodes.y >= 1 && nodes.x * nodes.y <= kMaxNodes;
        },
        "size and nodeSize must make at least one node, and at most four million");
    fields.Order(kGroundOrder);
}

Ref<NavigationGrid> NavigationGrid::active() {
    return RunScoped<ActiveGrid>().grid;
}

void NavigationGrid::setSize(Vector2 size) {
    _size = size;
    _grid.reset();
    // With -1 here, the next grid() call bakes the fresh grid even if no wall has been raised
    // since.
    _wallsBaked = -1;
}

const Grid& NavigationGrid::grid() {
    if (!_grid) {
        _grid.emplace(Grid::Layout{transform().position(), _size, _nodeSize, _clearance, _walledIn});
    }
    // The new count is stored while the old one is compared, so each change leads to one bake.
    if (const int raised = Physics::current().wallsRaised(); std::exchange(_wallsBaked, raised) != raised) {
        Bake(_grid->bounds());
    }
    return *_grid;
}

void NavigationGrid::UpdateRegion(const Bounds& region) {
    if (_grid) {
        Bake(region);
    }
}

void NavigationGrid::OnEnable() {
    RunScoped<ActiveGrid>().grid = this;
}

void NavigationGrid::OnDisable() {
    // Another grid may have taken the slot since, and must then keep it.
    if (active() == this) {
        RunScoped<ActiveGrid>().grid = nullptr;
    }
}

void NavigationGrid::Bake(const Bounds& region) {
    _grid->Bake(Physics::current().WallShapes(), region);
    ++_revision;
}

}  // namespace engine
