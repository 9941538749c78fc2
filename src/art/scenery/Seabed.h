#pragma once

#include "art/scenery/Dressing.h"
#include "engine/graphics/WorldView.h"

namespace minnow {

/// The meshes of a level: tiles of floor, and square chunks in which all props are merged into one.
/// Each is lofted when it first comes into view, so a level starts without waiting for its far end.
class Seabed {
public:
    explicit Seabed(const FloorPlan& plan);

    /// Adds whatever the view's lens can see.
    void Draw(WorldView& view);

private:
    struct Tile {
        Rect ground;
        SharedMesh mesh;
    };

    struct Chunk {
        std::vector<PlacedProp> props;
        Bounds bounds;
        SharedMesh mesh;
    };

    SharedMesh LoftFloor(const Rect& ground) const;
    SharedMesh LoftProps(const std::vector<PlacedProp>& props) const;

    Ref<Biome> _biome;
    std::vector<Tile> _tiles;
    std::vector<Chunk> _chunks;
};

}  // namespace minnow
