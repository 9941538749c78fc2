#pragma once

#include <optional>

#include "art/scenery/Seabed.h"
#include "engine/graphics/Visual.h"

namespace engine {
class Environment;
class NavigationGrid;
class Walls;
}  // namespace engine

namespace minnow {

/// Makes a level's ground from its floor plan: the walls that hold the fishes, the grid that leads them, the
/// colour of the water and, once someone looks, the floor, rocks and plants. The plan is in world
/// coordinates.
class Scenery final : public Visual, public FloorPlan {
public:
    static void Describe(Fields<Scenery>& fields);

    void Draw(Viewer& viewer) override;

private:
    void OnCreate() override;

    void RaiseWalls(const Shore& shore);
    void FillIsland(const Contour& wall);

    Ref<Walls> _walls;
    Ref<NavigationGrid> _grid;
    Ref<Environment> _environment;

    std::optional<Seabed> _seabed;
};

}  // namespace minnow
