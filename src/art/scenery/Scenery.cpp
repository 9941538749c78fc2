/*
 * Sets up a level's walls, grid and water colour when the object is created, but puts off the
 * visible ground until the first draw. OnCreate makes one short-lived Shore that both shapes the
 * walls and sizes the grid; the Seabed later makes its own from the same plan.
 */
#include "art/scenery/Scenery.h"

#include "engine/graphics/Environment.h"
#include "engine/graphics/Viewer.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Walls.h"
#include "engine/scene/Object.h"

namespace minnow {
namespace {

constexpr float kWallThickness = 1;
constexpr float kGridMargin = 2;  // the grid needs ground outside the walls, to tell inside from outside

}  // namespace

void Scenery::Describe(Fields<Scenery>& fields) {
    fields.Extends<FloorPlan>();
    fields.Data("walls", &Scenery::_walls);
    fields.Data("grid", &Scenery::_grid);
    fields.Data("environment", &Scenery::_environment);
    fields.Order(kGroundOrder);
}

void Scenery::OnCreate() {
    _environment->setWater(*biome);
    const Shore shore(*this);
    RaiseWalls(shore);
    Transform& grid = _grid->transform();
    grid.setPosition(OnFloor(shore.bounds().center(), grid.position().y));
    // The margin counts on both sides: water bounds 50 wide give a grid 54 wide.
    _grid->setSize(shore.bounds().size + 2 * kGridMargin);
}

void Scenery::Draw(Viewer& viewer) {
    if (!_seabed) {
        _seabed.emplace(*this);
    }
    _seabed->Draw(viewer.view());
}

void Scenery::RaiseWalls(const Shore& shore) {
    // Traced half a thickness inside the rock, so that a wall centred on the line has its face at
    // the waterline.
    for (const Contour& wall : shore.Contours(kWallThickness / 2)) {
        _walls->AddOutline(wall, kWallThickness);
        // An outer shore has the water on its inside; filling it would wall up the level.
        if (EnclosesRock(wall)) {
            FillIsland(wall);
        }
    }
    for (const Landmark& landmark : landmarks) {
        if (landmark.model->solid) {
            _walls->AddPillar(landmark.at, landmark.radius());
        }
    }
}

// A hollow island would be open water to the grid, and fishes would be spawned in it.
void Scenery::FillIsland(const Contour& wall) {
    const auto [south, north] = std::ranges::minmax(wall, {}, [](Vector2 point) { return point.y; });
    // Rows lie one thickness apart to leave no gaps: an island from z = 0 to 3.5 gets rows at 1, 2
    // and 3.
    for (int row = 1; south.y + static_cast<float>(row) * kWallThickness < north.y; ++row) {
        const float z = south.y + static_cast<float>(row) * kWallThickness;
        const std::vector<float> crossings = CrossingsAt(wall, z);
        // Sorted crossings pair up as entry and exit, so a bay in the island stays open between
        // two stretches.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            _walls->AddStretch({crossings[i], z}, {crossings[i + 1], z}, kWallThickness);
        }
    }
}

}  // namespace minnow
