#pragma once

#include <optional>

#include "engine/navigation/Grid.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where agents can go in a scene: a grid centred on its object, at the object's height, that leads around
/// the solids of the wall layer. It is baked when first asked for, and again after a wall has appeared.
class NavigationGrid final : public Component {
public:
    static void Describe(Fields<NavigationGrid>& fields);
    /// The scene's grid; empty when it has none.
    static Ref<NavigationGrid> active();

    /// Along x and z. The grid is laid anew, round wherever its object then is.
    void setSize(Vector2 size);

    const Grid& grid();
    /// The node under `position`, walkable or not.
    GridNode GetNearest(Vector3 position) { return grid().GetNearest(position); }
    /// Looks at a region anew, after a wall in it has gone or moved.
    void UpdateRegion(const Bounds& region);
    /// Rises with every bake.
    int revision() const { return _revision; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Bake(const Bounds& region);

    Vector2 _size{100, 100};  // along x and z
    float _nodeSize = 0.5f;
    float _clearance = 0.5f;  // a node this close to a wall is unwalkable
    bool _walledIn = false;   // whatever can reach the grid's edge is outside the walls, and unwalkable

    std::optional<Grid> _grid;
    int _wallsBaked = -1;
    int _revision = 0;
};

}  // namespace engine
