#pragma once

#include "art/scenery/Dressing.h"
#include "engine/graphics/WorldView.h"

namespace minnow {

/// The meshes of a level in square chunks: a floor, and all the props on it merged into one.
/// A chunk is lofted when it first comes into view, so a level starts without waiting for its far end.
class Seabed {
public:
    explicit Seabed(const FloorPlan& plan);

    /// Adds whatever the view's lens can see.
    void Draw(WorldView& view);

private:
    struct Chunk {
        Rect ground;
        std::vector<PlacedProp> props;  // those whose centre is on its ground
        Bounds propBounds;
        SharedMesh floorMesh;
        SharedMesh propMesh;
    };

    SharedMesh LoftFloor(const Rect& ground) const;
    SharedMesh LoftProps(const std::vector<PlacedProp>& props) const;

    Ref<Biome> _biome;
    std::vector<Chunk> _chunks;
};

}  // namespace minnow
